/*
 * Lists of words are turned into the argc and argv that main() receives, parsed, and the result
 * compared field by field with a table row. One table covers the plain switches, the other the
 * window size, and both include words the parser must refuse. A refused word is expected back in
 * full through the unknown field, which is otherwise null, and switches before it still count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// The arguments as main() gets them; they live as long as the object, like argv.
struct Arguments {
    std::vector<std::string> words;
    // These point into the strings in words, so words must not change once they are taken.
    std::vector<char *> argv;
    explicit Arguments(const std::vector<std::string> &args) : words(args) {
        // The program's name goes in first, because inserting moves the strings and would leave
        // earlier pointers dangling.
        words.insert(words.begin(), "zimzam");
        for (std::string &w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
    }
    // The count leaves out the closing null: for "--play" it is 2 while argv holds three entries.
    CommandLine parse() { return parseCommandLine(static_cast<int>(words.size()), argv.data()); }
};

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
        Arguments arguments(c.args);
        CommandLine line = arguments.parse();
        std::string what = c.args.empty() ? "(nothing)" : c.args.back();
        EXPECT_EQ(line.play, c.play) << what;
        EXPECT_EQ(line.gamepad, c.gamepad) << what;
        EXPECT_EQ(line.help, c.help) << what;
        // The pointer is tested, not the text, since an empty argument is expected back as "" and
        // not as null.
        if (c.unknown)
            EXPECT_STREQ(line.unknown, c.unknown) << what;
        else
            EXPECT_EQ(line.unknown, nullptr) << what;
    }
}

// Expected sizes are 0 for auto, 1 to 4 as given, and -1 when absent or refused; "22" shows that a
// valid first digit is not enough.
TEST(CommandLine, WindowSize) {
    struct Case {
        std::vector<std::string> args;
        int windowSize;
        const char *unknown;
    } cases[] = {
        {{}, -1, nullptr},
        {{"--window-size=auto"}, 0, nullptr},
        {{"--window-size=1"}, 1, nullptr},
        {{"--play", "--window-size=4"}, 4, nullptr},
        {{"--window-size=0"}, -1, "--window-size=0"},
        {{"--window-size=5"}, -1, "--window-size=5"},
        {{"--window-size=22"}, -1, "--window-size=22"},
        {{"--window-size="}, -1, "--window-size="},
        {{"--window-size"}, -1, "--window-size"},
        {{"--window-size=Auto"}, -1, "--window-size=Auto"},
    };
    for (const Case &c : cases) {
        Arguments arguments(c.args);
        CommandLine line = arguments.parse();
        std::string what = c.args.empty() ? "(nothing)" : c.args.back();
        EXPECT_EQ(line.windowSize, c.windowSize) << what;
        if (c.unknown)
            EXPECT_STREQ(line.unknown, c.unknown) << what;
        else
            EXPECT_EQ(line.unknown, nullptr) << what;
    }
}
