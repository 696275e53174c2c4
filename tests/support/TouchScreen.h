// A private X server with a touch screen, for end-to-end tests of fingers.
//
// Xvfb has no touch devices, and test machines have no /dev/uinput. Xorg can still have one:
// its dummy video driver and its inputtest input driver, which reads touches, keys and
// pointer events from Unix sockets. Programs see an ordinary XInput 2 touch screen, and
// XTest (xdotool) keeps working beside it for the mouse and the keys. Xorg must run as root.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "TestSupport.h"

namespace testsupport {

class TouchScreen {
public:
    // Starts Xorg on a free display with a screen of this size; throws when it does not come up.
    TouchScreen(int width, int height);
    ~TouchScreen();
    TouchScreen(const TouchScreen &) = delete;
    TouchScreen &operator=(const TouchScreen &) = delete;

    // Whether this test run may start such a server (it needs root).
    static bool canStart();

    const std::string &display() const { return display_; }
    pid_t pid() const { return server_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Where the server writes its log.
    std::string logPath() const { return dir_.file("Xorg.log"); }

    // A finger, by a small id of the test's choosing, on the middle of a pixel of the
    // whole screen. Each returns once the server has handled it.
    void down(int finger, double x, double y);
    void move(int finger, double x, double y);
    void up(int finger, double x, double y);

private:
    void touch(int finger, uint32_t phase, double x, double y);
    void send(const void *message, size_t size);
    void readAnswer(size_t size);

    TempDir dir_;
    int width_, height_;
    std::string display_;
    pid_t server_ = -1;
    int touchSocket_ = -1;  // kept open: the driver answers one connection in its life
};

}  // namespace testsupport
