#include "NestedWayland.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Processes.h"

namespace testsupport {

NestedWayland::NestedWayland(const std::string &xDisplay, int width, int height, int scale) {
    // No XWayland: a client that fell back to X11 would find no server and fail, not pass.
    std::ofstream(dir_.file("weston.ini")) << "[core]\nxwayland=false\nidle-time=0\n"
                                           << "[shell]\npanel-position=none\nlocking=false\n"
                                           << "[output]\nname=X1\nscale=" << scale << "\n";
    const std::string log = dir_.file("weston.log");
    // Weston and its shell get a locale of their own: with an empty one (as the suite runs)
    // weston 10 sent the game no frame callbacks, so it drew one frame in many.
    server_ = spawn({findProgram("weston"), "--backend=x11-backend.so", "--config=" + dir_.file("weston.ini"),
                     "--socket=" + socket_, "--width=" + std::to_string(width), "--height=" + std::to_string(height),
                     "--log=" + log},
                    environmentWith({"DISPLAY=" + xDisplay, "XDG_RUNTIME_DIR=" + dir_.path(), "WAYLAND_DISPLAY=", "LC_ALL=C.UTF-8"}));
    // Weston names its output's X window in its log once the output is up, and the shell
    // takes clients once its socket exists.
    const std::regex named("window id ([0-9]+)");
    for (int waited = 0; waited < 20000; waited += 50) {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        std::smatch match;
        const std::string s = text.str();
        if (window_.empty() && std::regex_search(s, match, named)) window_ = match[1];
        if (!window_.empty() && access(dir_.file(socket_).c_str(), F_OK) == 0 &&
            s.find("weston-desktop-shell'") != std::string::npos)
            break;
        if (waitChild(server_, 0) != -2) throw std::runtime_error("weston ended at start; see " + log);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (window_.empty()) throw std::runtime_error("weston did not come up; see " + log);
    // The desktop's background is drawn by its shell client, a moment after it starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
}

NestedWayland::~NestedWayland() {
    if (server_ > 0) endChild(server_);
}

std::vector<std::string> NestedWayland::clientEnvironment() const {
    // The window's frame (libdecor) is left out: the harness finds the game's picture by
    // the rectangle it covers, and a frame's soft shadow has no edge to find.
    return {"WAYLAND_DISPLAY=" + socket_, "XDG_RUNTIME_DIR=" + dir_.path(), "DISPLAY=",
            "SDL_VIDEO_WAYLAND_ALLOW_LIBDECOR=0"};
}

}  // namespace testsupport
