// A Wayland desktop for end-to-end tests: weston (or kwin) nested in the test's X server with
// its X11 backend. Its output is one X window; pointer and keys sent to that window through XTest
// reach Wayland clients as a seat's events. Weston's headless backend has no seat, so it
// is not used.
#pragma once

#include <sys/types.h>

#include <string>

#include "TestSupport.h"

namespace testsupport {

// What a client needs in its environment to reach a Wayland desktop's socket in its runtime
// folder, and nothing of X.
std::vector<std::string> waylandClientEnvironment(const std::string &socket, const std::string &runtimeFolder);

class NestedWayland {
public:
    // Weston 10, or KDE's kwin, whose outputs may have fractional scales (150 %) and which
    // tells clients so through the fractional-scale protocol.
    enum Compositor { kWeston, kKWin };

    // Starts the compositor on the X display with an output of width x height points at this
    // scale (its window is scale times that in pixels); throws when it does not come up.
    NestedWayland(const std::string &xDisplay, int width, int height, double scale, Compositor compositor = kWeston);
    ~NestedWayland();
    NestedWayland(const NestedWayland &) = delete;
    NestedWayland &operator=(const NestedWayland &) = delete;

    // What a client needs in its environment to reach this desktop, and nothing of X.
    std::vector<std::string> clientEnvironment() const;
    // The X window the compositor draws its output in, as xdotool names windows.
    const std::string &outputWindow() const { return window_; }
    pid_t pid() const { return server_; }

private:
    void startWeston(const std::string &xDisplay, int width, int height, int scale);
    void startKWin(const std::string &xDisplay, int width, int height, double scale);
    [[noreturn]] void fail(const std::string &why);

    TempDir dir_;
    std::string socket_ = "zimzam-test";
    std::string window_;
    pid_t server_ = -1;
};

}  // namespace testsupport
