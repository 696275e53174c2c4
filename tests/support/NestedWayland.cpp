#include "NestedWayland.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Processes.h"

namespace testsupport {

namespace {

// Weston's X11 backend hands its seat's keys to a Wayland client only while its window has
// the X server's focus, and takes the pointer's place when the pointer enters that window,
// following it from there by each move's difference. Both are settled once, before any
// client comes:
// - the focus is given to its window for good: a focus that came and went after the game's
//   window was activated left the game without the keys, standing still on its splash;
// - a tiny window of ours, shown and taken away under the pointer, has the pointer leave
//   weston's window and enter it again: an entry missed while weston started (its window
//   opened under the pointer) left its pointer off by that much, and clicks landed beside
//   their targets.
void settleFocusAndPointer(const std::string &xDisplay, const std::string &outputWindow) {
    Display *display = XOpenDisplay(xDisplay.c_str());
    if (!display) throw std::runtime_error("the X display for weston could not be opened");
    XSetInputFocus(display, static_cast<Window>(std::stoul(outputWindow)), RevertToParent, CurrentTime);
    const Window root = DefaultRootWindow(display);
    Window rootBack, child;
    int x = 0, y = 0, windowX, windowY;
    unsigned int mask;
    XQueryPointer(display, root, &rootBack, &child, &x, &y, &windowX, &windowY, &mask);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window cover = XCreateWindow(display, root, x - 1, y - 1, 3, 3, 0, CopyFromParent, InputOnly,
                                       CopyFromParent, CWOverrideRedirect, &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XDestroyWindow(display, cover);
    XSync(display, False);
    XCloseDisplay(display);
}

// The top-level X window whose name starts with prefix; empty when there is none yet.
std::string windowNamed(const std::string &xDisplay, const std::string &prefix) {
    Display *display = XOpenDisplay(xDisplay.c_str());
    if (!display) return "";
    std::string found;
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found.empty(); i++) {
            // Kwin names its window in UTF-8 only (_NET_WM_NAME).
            Atom type;
            int format;
            unsigned long length = 0, left = 0;
            unsigned char *name = nullptr;
            if (XGetWindowProperty(display, children[i], XInternAtom(display, "_NET_WM_NAME", False), 0, 256, False,
                                   AnyPropertyType, &type, &format, &length, &left, &name) == Success &&
                name) {
                if (std::string(reinterpret_cast<char *>(name), length).rfind(prefix, 0) == 0)
                    found = std::to_string(children[i]);
                XFree(name);
            }
        }
        if (children) XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

}  // namespace

NestedWayland::NestedWayland(const std::string &xDisplay, int width, int height, double scale,
                             Compositor compositor) {
    if (compositor == kKWin)
        startKWin(xDisplay, width, height, scale);
    else
        startWeston(xDisplay, width, height, static_cast<int>(scale));
    settleFocusAndPointer(xDisplay, window_);
}

void NestedWayland::startKWin(const std::string &xDisplay, int width, int height, double scale) {
    // Debian gives kwin_wayland a file capability (to raise its priority), which a container
    // may refuse to run; a copy has none. It draws with QPainter (no OpenGL) into its window,
    // does without a session bus, and starts no XWayland unless asked.
    const std::string program = dir_.file("kwin_wayland");
    {
        std::ifstream from(findProgram("kwin_wayland"), std::ios::binary);
        std::ofstream to(program, std::ios::binary);
        to << from.rdbuf();
    }
    chmod(program.c_str(), 0755);
    std::ostringstream scaleText;
    scaleText << scale;
    const std::string log = dir_.file("kwin.log");
    const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    server_ = spawn({program, "--x11-display", xDisplay, "--socket", socket_,
                     "--width", std::to_string(width), "--height", std::to_string(height), "--scale", scaleText.str()},
                    environmentWith({"DISPLAY=" + xDisplay, "XDG_RUNTIME_DIR=" + dir_.path(), "WAYLAND_DISPLAY=",
                                     "HOME=" + dir_.path(), "XDG_CONFIG_HOME=" + dir_.file("config"),
                                     "KWIN_COMPOSE=Q", "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8"}),
                    logFd, logFd);
    if (logFd >= 0) close(logFd);
    for (int waited = 0; waited < 30000 && (window_.empty() || access(dir_.file(socket_).c_str(), F_OK) != 0);
         waited += 100) {
        if (waitChild(server_, 0) != -2) fail("kwin ended at start:\n" + tailOf(log));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window_ = windowNamed(xDisplay, "KDE Wayland Compositor");
    }
    if (window_.empty()) fail("kwin did not come up:\n" + tailOf(log));
    // Its output is drawn a moment after its window is made.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
}

void NestedWayland::startWeston(const std::string &xDisplay, int width, int height, int scale) {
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
        if (waitChild(server_, 0) != -2) fail("weston ended at start:\n" + tailOf(log));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (window_.empty()) fail("weston did not come up:\n" + tailOf(log));
    // The desktop's background is drawn by its shell client, a moment after it starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
}

void NestedWayland::fail(const std::string &why) {
    // A constructor that throws has no destructor run: the compositor is ended here.
    if (server_ > 0) endChild(server_);
    server_ = -1;
    throw std::runtime_error(why);
}

NestedWayland::~NestedWayland() {
    if (server_ > 0) endChild(server_);
}

std::vector<std::string> NestedWayland::clientEnvironment() const {
    return waylandClientEnvironment(socket_, dir_.path());
}

std::vector<std::string> waylandClientEnvironment(const std::string &socket, const std::string &runtimeFolder) {
    // The window's frame (libdecor) is left out: the harness finds the game's picture by
    // the rectangle it covers, and a frame's soft shadow has no edge to find.
    std::vector<std::string> environment = {"WAYLAND_DISPLAY=" + socket, "XDG_RUNTIME_DIR=" + runtimeFolder,
                                            "DISPLAY=", "SDL_VIDEO_WAYLAND_ALLOW_LIBDECOR=0"};
#if defined(__SANITIZE_ADDRESS__)
    // SDL loads the Wayland libraries and EGL itself, and they load Mesa's driver; all are
    // unloaded before the leak check, which then finds the memory their globals held
    // unreachable and cannot name who made it. Loaded from the start, they stay to the end
    // (after the sanitizer's runtime, which would otherwise insist on coming first).
    environment.push_back("LD_PRELOAD=libwayland-client.so.0:libwayland-egl.so.1:libwayland-cursor.so.0:"
                          "libxkbcommon.so.0:libEGL.so.1:libEGL_mesa.so.0:libgbm.so.1:libdrm.so.2:libglapi.so.0:"
                          "libGLdispatch.so.0:" ZIMZAM_SYSTEM_LIBRARY_DIR "/dri/swrast_dri.so");
    const char *options = getenv("ASAN_OPTIONS");
    environment.push_back(std::string("ASAN_OPTIONS=") + (options ? options : "") + ":verify_asan_link_order=0");
#endif
    return environment;
}

}  // namespace testsupport
