// A second kind of Wayland desktop for end-to-end tests: sway nested in the test's X server
// with wlroots' X11 backend and its software renderer. Unlike weston 10 it has the desktop's
// activation protocol, so a test can give a client a token as a launcher would, and ask
// sway which window has the focus. Sway refuses to run as root; under root it runs as
// nobody, and the clients (root) still reach its socket.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace testsupport {

class NestedSway {
public:
    // Starts sway on the X display; throws when it does not come up.
    explicit NestedSway(const std::string &xDisplay);
    ~NestedSway();
    NestedSway(const NestedSway &) = delete;
    NestedSway &operator=(const NestedSway &) = delete;

    // What a client needs in its environment to reach this desktop, and nothing of X.
    std::vector<std::string> clientEnvironment() const;
    // Whether the window with this Wayland application id has the keyboard focus.
    bool focused(const std::string &appId) const;
    // A token of the activation protocol, made as a launcher makes one for the program it
    // starts; empty when none could be made.
    std::string activationToken(const std::string &appId) const;

private:
    [[noreturn]] void fail(const std::string &why);

    TempDir dir_;
    std::string runtime_;
    std::string socket_;
    std::string ipcSocket_;
    pid_t server_ = -1;
};

}  // namespace testsupport
