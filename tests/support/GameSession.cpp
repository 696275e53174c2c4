#include "GameSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// The session's stand-in for the machine's configuration folders, inside its home folder.
const char kMachineConfig[] = ".machine-config";

// A window that has just gone away gives an error, not the end of the test.
int ignoreXError(Display *, XErrorEvent *) { return 0; }

int elapsedMs(Clock::time_point since) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

std::string artifactsDir() {
    std::string dir = std::string(ZIMZAM_BINARY_DIR) + "/artifacts/e2e";
    std::filesystem::create_directories(dir);
    return dir;
}

std::map<std::string, int> parseShellVariables(const std::string &text) {
    std::map<std::string, int> values;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        values[line.substr(0, eq)] = atoi(line.c_str() + eq + 1);
    }
    return values;
}

// A data picture of the package as 640 x 480 RGB (what lies outside the picture is black).
struct DataPicture {
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
};

DataPicture loadDataPicture(const std::string &name) {
    DataPicture picture;
    std::string path = std::string(ZIMZAM_DATA_DIR) + "/" + name;
    SDL_Surface *loaded = IMG_Load(path.c_str());
    if (!loaded) return picture;
    SDL_Surface *converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return picture;
    picture.width = converted->w;
    picture.height = converted->h;
    picture.rgb.resize(size_t(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; y++)
        memcpy(&picture.rgb[size_t(y) * picture.width * 3],
               static_cast<uint8_t *>(converted->pixels) + size_t(y) * converted->pitch, size_t(picture.width) * 3);
    SDL_FreeSurface(converted);
    return picture;
}

}  // namespace

std::vector<uint8_t> preferenceBytes(int32_t soundSlider, int32_t musicSlider, uint8_t fullScreen,
                                     uint8_t printEnabled, const uint8_t reserved[6]) {
    std::vector<uint8_t> bytes(16, 0);
    for (int i = 0; i < 4; i++) {
        bytes[i] = static_cast<uint8_t>(uint32_t(soundSlider) >> (24 - 8 * i));
        bytes[4 + i] = static_cast<uint8_t>(uint32_t(musicSlider) >> (24 - 8 * i));
    }
    bytes[8] = fullScreen;
    bytes[9] = printEnabled;
    if (reserved) std::copy(reserved, reserved + 6, bytes.begin() + 10);
    return bytes;
}

Rgb Screenshot::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0};
    const uint8_t *p = &rgb[(size_t(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
}

Rgb Screenshot::game(int x, int y) const {
    int sx, sy;
    area.toScreen(x, y, sx, sy);
    return at(sx, sy);
}

void GameArea::toScreen(int x, int y, int &screenX, int &screenY) const {
    // Aim at the middle of the game pixel, wherever the scale puts it.
    screenX = left + static_cast<int>(std::floor((x + 0.5) * scale));
    screenY = top + static_cast<int>(std::floor((y + 0.5) * scale));
}

GameSession::GameSession(const GameOptions &options) {
    if (options.touchScreen)
        touchScreen_ = std::make_unique<TouchScreen>(options.screenWidth, options.screenHeight);
    else
        server_ = std::make_unique<XServer>(options.screenWidth, options.screenHeight, options.windowManager,
                                            home_.file(".xvfb.log"));
    display_ = touchScreen_ ? touchScreen_->display() : server_->display();
    if (options.waylandScale > 0) {
        const double scale = options.waylandScale;
        wayland_ = std::make_unique<NestedWayland>(display_, static_cast<int>(options.screenWidth / scale),
                                                   static_cast<int>(options.screenHeight / scale), scale,
                                                   options.waylandCompositor);
        desktopBefore_ = screenBytes();
    }
    // The game's windows may go at any moment (it quits, or a test kills it) between the
    // harness finding one and speaking to it; Xlib's default answer would end the test.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    if (options.homeSizeKiB > 0) {
        std::string size = "size=" + std::to_string(options.homeSizeKiB) + "k,mode=0700";
        homeMounted_ = waitChild(spawn({findProgram("mount"), "-t", "tmpfs", "-o", size, "tmpfs", home_.path()},
                                       environmentWith({})),
                                 10000) == 0;
        if (!homeMounted_) throw std::runtime_error("could not mount a small home folder");
    }
    if (!options.preferences.empty()) writeBytes(home_.file("zimzam.prf"), options.preferences);
    for (const auto &file : options.homeFiles) {
        std::filesystem::path path = home_.file(file.first);
        std::filesystem::create_directories(path.parent_path());
        writeBytes(path.string(), std::vector<uint8_t>(file.second.begin(), file.second.end()));
    }
    startGame(options);
}

GameSession::~GameSession() {
    if (pid_ > 0 && exitStatus_ == -2) endChild(pid_);
    if (!homeMounted_) return;
    waitChild(spawn({findProgram("umount"), "-l", home_.path()}, environmentWith({})), 10000);
    for (const char *name : {".stderr", ".tool-output", ".screen.rgb"}) unlink(harnessFile(name).c_str());
}

std::string GameSession::harnessFile(const std::string &name) const {
    // A small home folder may be full when the game has most to say, and the harness still
    // needs room for its screenshots.
    return homeMounted_ ? home_.path() + name : home_.file(name);
}

bool GameSession::canMountSmallHome() {
    return geteuid() == 0;
}

void GameSession::startGame(const GameOptions &options) {
    std::vector<std::string> env = {"HOME=" + home_.path(), "DISPLAY=" + display_,
                                    "XDG_CONFIG_HOME=" + home_.file(".config"),
                                    "XDG_CONFIG_DIRS=" + home_.file(kMachineConfig)};
    const std::vector<std::string> client = clientEnvironment();
    env.insert(env.end(), client.begin(), client.end());
    env.insert(env.end(), options.environment.begin(), options.environment.end());
    if (!options.machineSettings.empty()) {
        std::filesystem::path file = home_.file(std::string(kMachineConfig) + "/zimzam/settings.ini");
        std::filesystem::create_directories(file.parent_path());
        writeBytes(file.string(), std::vector<uint8_t>(options.machineSettings.begin(), options.machineSettings.end()));
    }
    std::vector<std::string> args;
    if (options.readOnlyHome) {
        // A mount namespace of the game's own, where the home folder is mounted read-only:
        // even a game run by root cannot write there.
        args = {findProgram("unshare"), "--map-root-user", "--mount", "/bin/sh", "-c",
                "mount --bind -o ro \"$HOME\" \"$HOME\" && exec \"$@\"", "sh"};
    }
    std::string package = options.package.empty() ? std::string(ZIMZAM_PACKAGE_DIR) : options.package;
#ifdef ZIMZAM_TEST_EMULATOR
    // A game built for another processor runs under its emulator, as the tests do.
    if (options.program.empty()) args.push_back(findProgram(ZIMZAM_TEST_EMULATOR));
#endif
    args.push_back(options.program.empty() ? package + "/zimzam" : options.program);
    // Straight into the game unless the test is about the welcome window.
    if (options.play) args.push_back("--play");
    args.insert(args.end(), options.arguments.begin(), options.arguments.end());
    int err = options.captureErrors ? open(harnessFile(".stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
    pid_ = spawn(args, environmentWith(env), -1, err, -1, options.workingFolder);
    if (err >= 0) close(err);
}

bool GameSession::isHarnessFile(const std::string &name) {
    for (const char *own : {".xvfb.log", ".tool-output", ".screen.rgb", ".stderr", kMachineConfig})
        if (name == own) return true;
    return false;
}

std::vector<std::string> GameSession::clientEnvironment() const {
    if (wayland_) return wayland_->clientEnvironment();
    return {"DISPLAY=" + display_};
}

std::string GameSession::errorOutput() const {
    std::vector<uint8_t> bytes = readBytes(harnessFile(".stderr"));
    return std::string(bytes.begin(), bytes.end());
}

bool GameSession::tool(const std::vector<std::string> &args, std::string *output, int timeoutMs) {
    std::vector<std::string> argv = args;
    argv[0] = findProgram(argv[0]);
    std::vector<std::string> env = environmentWith({"DISPLAY=" + display_});
    if (!output) return waitChild(spawn(argv, env), timeoutMs) == 0;

    std::string captured = harnessFile(".tool-output");
    int fd = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int status = waitChild(spawn(argv, env, fd), timeoutMs);
    close(fd);
    std::vector<uint8_t> bytes = readBytes(captured);
    output->assign(bytes.begin(), bytes.end());
    return status == 0;
}

// The Wayland game's window: the columns and rows where at least half the pixels differ
// from the desktop before it showed. A pointer, far smaller, never counts.
bool GameSession::findWaylandWindow(int &left, int &top, int &width, int &height) {
    int w = 0, h = 0;
    const std::vector<uint8_t> now = screenBytes(&w, &h);
    if (now.size() != desktopBefore_.size() || now.empty()) return false;
    std::vector<int> columns(size_t(w), 0), rows(size_t(h), 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            if (std::memcmp(&now[i], &desktopBefore_[i], 3) == 0) continue;
            columns[size_t(x)]++;
            rows[size_t(y)]++;
        }
    auto span = [](const std::vector<int> &counts, int least, int &first, int &size) {
        first = -1;
        int last = -1;
        for (int i = 0; i < int(counts.size()); i++)
            if (counts[size_t(i)] >= least) {
                if (first < 0) first = i;
                last = i;
            }
        size = first < 0 ? 0 : last - first + 1;
    };
    // Any window of the game is at least 640 x 480 device pixels.
    span(columns, 240, left, width);
    span(rows, 320, top, height);
    return width >= 640 && height >= 480;
}

std::vector<uint8_t> GameSession::screenBytes(int *width, int *height) {
    std::string geometry;
    tool({"xdotool", "getdisplaygeometry"}, &geometry);
    int w = 0, h = 0;
    sscanf(geometry.c_str(), "%d %d", &w, &h);
    std::string raw = harnessFile(".screen.rgb");
    tool({"import", "-display", display_, "-window", "root", "-depth", "8", "rgb:" + raw});
    std::vector<uint8_t> bytes = readBytes(raw);
    if (bytes.size() != size_t(w) * size_t(h) * 3) bytes.assign(size_t(w) * size_t(h) * 3, 0);
    if (width) *width = w;
    if (height) *height = h;
    return bytes;
}

bool GameSession::findWindow() {
    if (wayland_) {
        int left, top, width, height;
        if (!findWaylandWindow(left, top, width, height)) return false;
        // Keys go to weston's window on the X server (it has the focus from its start), and
        // from there to the game.
        window_ = wayland_->outputWindow();
        return true;
    }
    std::string found;
    if (!tool({"xdotool", "search", "--onlyvisible", "--name", "^Zimzam$"}, &found, 2000) || found.empty())
        return false;
    // Full screen, the game shows on a window of its own in front of the game window;
    // the picture is on the biggest one showing.
    std::istringstream ids(found);
    std::string id, best;
    long bestArea = -1;
    while (ids >> id) {
        std::string text;
        tool({"xdotool", "getwindowgeometry", "--shell", id}, &text);
        std::map<std::string, int> v = parseShellVariables(text);
        long windowArea = long(v["WIDTH"]) * v["HEIGHT"];
        if (windowArea > bestArea) {
            bestArea = windowArea;
            best = id;
        }
    }
    if (best != window_) {
        window_ = best;
        // No window manager runs here: give the window the keyboard by hand.
        tool({"xdotool", "windowfocus", "--sync", window_});
    }
    return true;
}

std::string GameSession::visibleWindow(const std::string &title) {
    std::string found;
    if (!tool({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, &found, 2000)) return "";
    return found.substr(0, found.find('\n'));
}

std::string GameSession::waitForWindowTitled(const std::string &title, int timeoutMs) {
    std::string found;
    waitUntil([&] { return !(found = visibleWindow(title)).empty(); }, timeoutMs);
    return found;
}

bool GameSession::xdotool(const std::vector<std::string> &args, std::string *output) {
    std::vector<std::string> all = {"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    return tool(all, output);
}

bool GameSession::waitForWindow(int timeoutMs) {
    return waitUntil([this] { return findWindow(); }, timeoutMs);
}

bool GameSession::windowShowing(const std::string &title) {
    return !visibleWindow(title).empty();
}

bool GameSession::pointerShowing() {
    Display *x = XOpenDisplay(display_.c_str());
    if (!x) return false;
    bool visible = false;
    if (XFixesCursorImage *image = XFixesGetCursorImage(x)) {
        for (int i = 0; i < image->width * image->height && !visible; i++)
            visible = (image->pixels[i] >> 24) != 0;
        XFree(image);
    }
    XCloseDisplay(x);
    return visible;
}

std::string GameSession::windowTitle() {
    std::string title;
    tool({"xdotool", "getwindowname", window_}, &title);
    while (!title.empty() && title.back() == '\n') title.pop_back();
    return title;
}

GameArea GameSession::area() {
    if (wayland_) {
        GameArea a;
        int left = 0, top = 0;
        findWaylandWindow(left, top, a.windowWidth, a.windowHeight);
        a.scale = std::max(std::min(a.windowWidth / 640.0, a.windowHeight / 480.0), 1.0);
        a.left = left + static_cast<int>(std::lround((a.windowWidth - 640 * a.scale) / 2));
        a.top = top + static_cast<int>(std::lround((a.windowHeight - 480 * a.scale) / 2));
        return a;
    }
    // Switching between window and full screen may bring another window.
    findWindow();
    // Straight from the X server: under a window manager's frame xdotool reports the
    // position off by the frame's size.
    std::map<std::string, int> v = {{"X", 0}, {"Y", 0}, {"WIDTH", 0}, {"HEIGHT", 0}};
    if (Display *x = XOpenDisplay(display_.c_str())) {
        XSetErrorHandler(ignoreXError);
        Window window = static_cast<Window>(strtoul(window_.c_str(), nullptr, 10));
        XWindowAttributes attributes;
        Window child;
        int left = 0, top = 0;
        if (window && XGetWindowAttributes(x, window, &attributes) &&
            XTranslateCoordinates(x, window, attributes.root, 0, 0, &left, &top, &child))
            v = {{"X", left}, {"Y", top}, {"WIDTH", attributes.width}, {"HEIGHT", attributes.height}};
        XCloseDisplay(x);
    }
    GameArea a;
    a.windowWidth = v["WIDTH"];
    a.windowHeight = v["HEIGHT"];
    // Under a window manager the window sits inside a frame, whose offset xdotool counts
    // twice; the server itself says where the content is.
    Display *x = window_.empty() ? nullptr : XOpenDisplay(display_.c_str());
    if (x) {
        Window child;
        int rootX = 0, rootY = 0;
        if (XTranslateCoordinates(x, strtoul(window_.c_str(), nullptr, 10), DefaultRootWindow(x), 0, 0, &rootX, &rootY, &child)) {
            v["X"] = rootX;
            v["Y"] = rootY;
        }
        XCloseDisplay(x);
    }
    // A window bigger than the game shows the picture scaled up, aspect kept, centred.
    a.scale = std::min(a.windowWidth / 640.0, a.windowHeight / 480.0);
    if (a.scale <= 0) a.scale = 1.0;
    a.left = v["X"] + static_cast<int>(std::lround((a.windowWidth - 640 * a.scale) / 2));
    a.top = v["Y"] + static_cast<int>(std::lround((a.windowHeight - 480 * a.scale) / 2));
    return a;
}

bool GameSession::isFullScreen() {
    std::string text;
    tool({"xdotool", "getdisplaygeometry"}, &text);
    int width = 0, height = 0;
    sscanf(text.c_str(), "%d %d", &width, &height);
    GameArea a = area();
    return a.windowWidth == width && a.windowHeight == height;
}

// Through XTest rather than xdotool: `mousemove --sync` to where the pointer already is
// waits many seconds for a move that never comes.
void GameSession::moveTo(int x, int y) { moveQuickly(area(), x, y); }

void GameSession::moveQuickly(const GameArea &where, int x, int y) {
    int sx, sy;
    where.toScreen(x, y, sx, sy);
    Display *display = XOpenDisplay(display_.c_str());
    if (!display) return;
    XTestFakeMotionEvent(display, -1, sx, sy, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

void GameSession::press() { tool({"xdotool", "mousedown", "1"}); }
void GameSession::release() { tool({"xdotool", "mouseup", "1"}); }

void GameSession::click(int x, int y) {
    moveTo(x, y);
    press();
    // Long enough for the game to see the button down in at least one frame.
    sleepMs(150);
    release();
}

void GameSession::drag(int fromX, int fromY, int toX, int toY, int steps, int holdMs) {
    moveTo(fromX, fromY);
    // The game must see the pointer arrive before the press, in a frame of its own.
    sleepMs(100);
    press();
    // As in click: a slow frame must see the press where it began, or it would take up
    // whatever the pointer passes over next.
    sleepMs(holdMs);
    for (int i = 1; i <= steps; i++) {
        moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
        sleepMs(40);
    }
    sleepMs(150);
    release();
}

TouchScreen &GameSession::touchScreen() {
    if (!touchScreen_) throw std::logic_error("fingers need a session with touchScreen set");
    return *touchScreen_;
}

void GameSession::fingerDown(const GameArea &where, int finger, int x, int y) {
    int sx, sy;
    where.toScreen(x, y, sx, sy);
    touchScreen().down(finger, sx, sy);
}

void GameSession::fingerMove(const GameArea &where, int finger, int x, int y) {
    int sx, sy;
    where.toScreen(x, y, sx, sy);
    touchScreen().move(finger, sx, sy);
}

void GameSession::fingerUp(const GameArea &where, int finger, int x, int y) {
    int sx, sy;
    where.toScreen(x, y, sx, sy);
    touchScreen().up(finger, sx, sy);
}

void GameSession::keyDown(const std::string &key) { sendKey(key, true); }
void GameSession::keyUp(const std::string &key) { sendKey(key, false); }

void GameSession::sendKey(const std::string &key, bool down) {
    // Straight through XTest: xdotool would add the Shift it thinks a key name needs
    // (it presses the left Shift with Shift_R), and the game tells the two apart.
    Display *x = XOpenDisplay(display_.c_str());
    if (!x) return;
    KeyCode code = XKeysymToKeycode(x, XStringToKeysym(key.c_str()));
    if (code != 0) XTestFakeKeyEvent(x, code, down ? True : False, CurrentTime);
    XSync(x, False);
    XCloseDisplay(x);
}
void GameSession::key(const std::string &name) {
    keyDown(name);
    sleepMs(150);
    keyUp(name);
}

Screenshot GameSession::grab() {
    Screenshot shot;
    shot.area = area();
    shot.rgb = screenBytes(&shot.width, &shot.height);
    return shot;
}

Rgb GameSession::pixel(int x, int y) { return grab().game(x, y); }

std::string GameSession::saveScreenshot(const std::string &name) {
    std::string path = artifactsDir() + "/" + name + ".png";
    tool({"import", "-display", display_, "-window", "root", path});
    return path;
}

double GameSession::screenMatch(const std::string &dataPicture) {
    return regionMatch(dataPicture, 0, 0, 640, 480, 0, 0);
}

double GameSession::regionMatch(const std::string &dataPicture, int sourceX, int sourceY, int width, int height,
                                int x, int y) {
    static std::map<std::string, DataPicture> cache;
    auto it = cache.find(dataPicture);
    if (it == cache.end()) it = cache.emplace(dataPicture, loadDataPicture(dataPicture)).first;
    const DataPicture &picture = it->second;
    if (picture.width == 0) return 0.0;

    Screenshot shot = grab();
    // Every 16th pixel of a whole screen; every 4th of a small part.
    int step = std::min(width, height) >= 160 ? 16 : 4;
    int samples = 0, matches = 0;
    for (int dy = step / 4; dy < height; dy += step) {
        for (int dx = step / 4; dx < width; dx += step) {
            int px = sourceX + dx, py = sourceY + dy;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            Rgb seen = shot.game(x + dx, y + dy);
            const uint8_t *want = &picture.rgb[(size_t(py) * picture.width + px) * 3];
            samples++;
            // Room for a 16-bit frame buffer and filtering, not for another picture.
            if (std::abs(seen.r - want[0]) <= 24 && std::abs(seen.g - want[1]) <= 24 && std::abs(seen.b - want[2]) <= 24)
                matches++;
        }
    }
    return samples ? double(matches) / samples : 0.0;
}

bool GameSession::waitForScreen(const std::string &dataPicture, int timeoutMs) {
    // Buttons, notes and the pointer may cover up to half of the background; another
    // screen matches hardly anywhere.
    return waitUntil([&] { return screenMatch(dataPicture) >= 0.5; }, timeoutMs);
}

bool GameSession::waitUntil(const std::function<bool()> &condition, int timeoutMs) {
    auto start = Clock::now();
    for (;;) {
        if (condition()) return true;
        if (!running() || elapsedMs(start) >= timeoutMs) return false;
        sleepMs(100);
    }
}

bool GameSession::running() {
    if (exitStatus_ != -2) return false;
    exitStatus_ = waitChild(pid_, 0);
    return exitStatus_ == -2;
}

int GameSession::waitForExit(int timeoutMs) {
    if (exitStatus_ == -2) exitStatus_ = waitChild(pid_, timeoutMs);
    return exitStatus_;
}

void GameSession::closeWindow() {
    // What a window manager sends when the close box is clicked.
    Display *x = XOpenDisplay(display_.c_str());
    if (!x) return;
    Window window = static_cast<Window>(strtoul(window_.c_str(), nullptr, 10));
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);
    XCloseDisplay(x);
}

namespace {

// A window's title, from _NET_WM_NAME or WM_NAME in whatever encoding it was stored.
std::string windowTitleOf(Display *x, Window window) {
    std::string title;
    XTextProperty text = {};
    Atom netName = XInternAtom(x, "_NET_WM_NAME", False);
    if (!XGetTextProperty(x, window, &text, netName) || !text.value) XGetTextProperty(x, window, &text, XA_WM_NAME);
    if (!text.value) return title;
    if (text.encoding == XInternAtom(x, "UTF8_STRING", False)) {
        // Taken as it is: converting goes through the test's own locale, which may not hold
        // every character of a translated title.
        title.assign(reinterpret_cast<const char *>(text.value), text.nitems);
        XFree(text.value);
        return title;
    }
    char **list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(x, &text, &list, &count) >= Success && list && count > 0) title = list[0];
    if (list) XFreeStringList(list);
    XFree(text.value);
    return title;
}

void collectViewable(Display *x, Window window, const std::string &title, std::vector<std::string> &found) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, window, &attributes) || attributes.map_state != IsViewable) return;
    if (windowTitleOf(x, window) == title) found.push_back(std::to_string(window));
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, window, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; i++) collectViewable(x, children[i], title, found);
    if (children) XFree(children);
}

// A window showing on the X server that is not titled "Zimzam", or 0.
Window otherWindowShowing(Display *x) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; i++) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        char *name = nullptr;
        bool game = XFetchName(x, children[i], &name) && name && std::string(name) == "Zimzam";
        if (name) XFree(name);
        if (!game) found = children[i];
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

std::vector<std::string> GameSession::visibleWindows(const std::string &title) {
    // Straight from the X server: xdotool does not match every encoding of a title (SDL's
    // message boxes name themselves in UTF-8 only).
    std::vector<std::string> windows;
    Display *x = XOpenDisplay(display_.c_str());
    if (!x) return windows;
    XSetErrorHandler(ignoreXError);
    collectViewable(x, DefaultRootWindow(x), title, windows);
    XCloseDisplay(x);
    return windows;
}

bool GameSession::answerMessageBox(const std::string &title, int timeoutMs) {
    Display *x = XOpenDisplay(display_.c_str());
    if (!x) return false;
    XSetErrorHandler(ignoreXError);
    auto boxShowing = [&]() -> Window {
        if (title.empty()) return otherWindowShowing(x);
        std::vector<std::string> boxes;
        collectViewable(x, DefaultRootWindow(x), title, boxes);
        return boxes.empty() ? 0 : static_cast<Window>(strtoul(boxes.front().c_str(), nullptr, 10));
    };
    Window box = 0;
    waitUntil([&] { return (box = boxShowing()) != 0; }, timeoutMs);
    if (box) {
        // The test gives it the keyboard (no window manager may run), then presses Return.
        XSetInputFocus(x, box, RevertToParent, CurrentTime);
        KeyCode enter = XKeysymToKeycode(x, XStringToKeysym("Return"));
        XTestFakeKeyEvent(x, enter, True, CurrentTime);
        XTestFakeKeyEvent(x, enter, False, CurrentTime);
        XSync(x, False);
    }
    bool answered = box && waitUntil([&] { return boxShowing() == 0; }, 10000);
    XCloseDisplay(x);
    // Back to the game's window, which takes the keyboard again.
    window_.clear();
    return answered && waitForWindow();
}

void GameSession::killGame() {
    if (pid_ > 0 && exitStatus_ == -2) {
        kill(-pid_, SIGKILL);
        exitStatus_ = waitChild(pid_, 10000);
    }
}

void GameSession::startAgain(const GameOptions &options) {
    killGame();
    exitStatus_ = -2;
    window_.clear();
    startGame(options);
}

void GameSession::sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace testsupport
