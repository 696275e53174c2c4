#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

CommandLine parse(std::vector<std::string> args) {
    args.insert(args.begin(), "zimzam");
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return parseCommandLine(static_cast<int>(args.size()), argv.data());
}

}  // namespace

TEST(CommandLine, Options) {
    struct Case {
        std::vector<std::string> args;
        bool play, gamepad, help;
        const char *unknown;
    } cases[] = {
        {{}, false, false, false, nullptr},
        {{"--play"}, true, false, false, nullptr},
        {{"--gamepad", "--play"}, true, true, false, nullptr},
        {{"--help"}, false, false, true, nullptr},
        {{"-h"}, false, false, true, nullptr},
        {{"--play", "--fast"}, true, false, false, "--fast"},
        {{"play"}, false, false, false, "play"},
        {{"--play=yes"}, false, false, false, "--play=yes"},
        {{""}, false, false, false, ""},
    };
    for (const Case &c : cases) {
        CommandLine line = parse(c.args);
        std::string what = c.args.empty() ? "(nothing)" : c.args.back();
        EXPECT_EQ(line.play, c.play) << what;
        EXPECT_EQ(line.gamepad, c.gamepad) << what;
        EXPECT_EQ(line.help, c.help) << what;
        if (c.unknown)
            EXPECT_STREQ(line.unknown, c.unknown) << what;
        else
            EXPECT_EQ(line.unknown, nullptr) << what;
    }
}
