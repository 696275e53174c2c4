#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "TestSupport.h"

namespace {

const std::string program = ZIMZAM_PACKAGE_DIR "/zimzam";

int exitStatus(int systemResult) {
    return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
}

TEST(Program, OpensItsWindowAndQuitsOnCtrlQ) {
    testsupport::ScopedHome home;
    testsupport::TempDir dir;
    // The keys go down and up in two calls: the program quits while they are down, and
    // they must come up again whatever happens to its window.
    // --play: straight to the game window, past the welcome window.
    std::string script = "cd / && " + program + " --play & pid=$!; " +
                         "xdotool search --sync --name '^Zimzam$' > " + dir.file("window") + " && " +
                         "sleep 0.3 && xdotool search --name '^Zimzam$' windowfocus --sync %1; " +
                         "xdotool keydown ctrl+q; sleep 0.2; xdotool keyup ctrl+q; wait $pid";
    EXPECT_EQ(exitStatus(system(("timeout 20 sh -c \"" + script + "\"").c_str())), 0);
    auto found = testsupport::readBytes(dir.file("window"));
    EXPECT_FALSE(found.empty()) << "no window titled Zimzam appeared";
}

TEST(Program, WithoutADisplayItSaysSoAndFails) {
    testsupport::TempDir dir;
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 " + program + " 2> " +
                          dir.file("err");
    int status = exitStatus(system(command.c_str()));
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 124) << "it kept running without a display";
    auto err = testsupport::readBytes(dir.file("err"));
    EXPECT_NE(std::string(err.begin(), err.end()).find("no display"), std::string::npos);
}

}  // namespace
