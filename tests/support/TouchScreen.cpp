/*
 * Runs Xorg from a configuration written into a temporary folder, learns its display number
 * through a pipe, and connects to the Unix socket of its touch device. The constructor does these
 * steps in that order and ends with an exchange of versions. After that each finger event is one
 * fixed-size binary message followed by a sync, and the call blocks until the sync is answered,
 * which keeps the test in step with the server. A failure on the way is thrown as a runtime_error.
 */
#include "TouchScreen.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Processes.h"

namespace testsupport {

namespace {

// The inputtest driver's messages: each starts with its whole length and its kind.
enum : uint32_t { kVersion = 0, kSync = 1, kTouch = 6 };
// XI_TouchBegin, XI_TouchUpdate, XI_TouchEnd.
enum : uint32_t { kBegin = 18, kUpdate = 19, kEnd = 20 };

struct Header {
    uint32_t length;
    uint32_t kind;
};

struct VersionMessage {
    Header header;
    uint16_t major, minor;
};

// Bit i of mask says that values[i] counts: 8 bytes of 8 bits for 64 axes. The explicit padding
// brings the fields before the doubles to 4 + 8 + 4 = 16 bytes, so the compiler adds no gap of its
// own.
struct Valuators {
    uint32_t hasUnaccelerated;
    uint8_t mask[8];
    uint8_t padding[4];
    double values[64];
    double unaccelerated[64];
};

struct TouchMessage {
    Header header;
    uint32_t finger;
    uint32_t phase;
    Valuators valuators;
};

static_assert(sizeof(VersionMessage) == 12, "the version message is 12 bytes");
// Messages are sent as raw memory, so the layout must match the driver's byte for byte: 8 for the
// header, 8 for finger and phase, 16 before the doubles and 1024 of doubles, 1056 in all.
static_assert(sizeof(TouchMessage) == 8 + 8 + 16 + 2 * 64 * 8, "no padding inside a touch message");

// The driver's axes run 0 … 65535 over the whole screen.
constexpr double kAxisMost = 65535.0;

// The mode line of a screen size, as cvt computes it: timings after the quoted name.
std::string modeLine(const std::string &folder, int width, int height) {
    std::string path = folder + "/cvt.out";
    int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // cvt's output goes to a file, which is read only after the wait for the child.
    int status = waitChild(spawn({findProgram("cvt"), std::to_string(width), std::to_string(height), "60"},
                                 environmentWith({}), out),
                           10000);
    close(out);
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Modeline", 0) != 0) continue;
        // The inner find gives the opening quote and the outer one the closing quote. Only the
        // timings behind it are returned, because serverConfig puts its own name in front of them.
        size_t nameEnd = line.find('"', line.find('"') + 1);
        if (nameEnd != std::string::npos) return line.substr(nameEnd + 1);
    }
    throw std::runtime_error("cvt gave no mode line for the touch screen (status " + std::to_string(status) + ")");
}

// Only the devices the configuration names: none of the machine's own, and no GPUs.
std::string serverConfig(const std::string &folder, int width, int height) {
    // This one string names the Modeline and is listed under Modes; the two must agree for the
    // screen to use these timings.
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::ostringstream c;
    c << "Section \"ServerFlags\"\n"
         "    Option \"AutoAddDevices\" \"false\"\n"
         "    Option \"AutoEnableDevices\" \"false\"\n"
         "    Option \"AutoAddGPU\" \"false\"\n"
         "EndSection\n"
         "Section \"Device\"\n"
         "    Identifier \"video\"\n"
         "    Driver \"dummy\"\n"
         "    VideoRam 262144\n"
         "EndSection\n"
         "Section \"Monitor\"\n"
         "    Identifier \"monitor\"\n"
         "    HorizSync 5.0-1000.0\n"
         "    VertRefresh 5.0-200.0\n"
      << "    Modeline \"" << size << "\" " << modeLine(folder, width, height) << "\n"
      << "EndSection\n"
         "Section \"Screen\"\n"
         "    Identifier \"screen\"\n"
         "    Device \"video\"\n"
         "    Monitor \"monitor\"\n"
         "    DefaultDepth 24\n"
         "    SubSection \"Display\"\n"
         "        Depth 24\n"
      << "        Modes \"" << size << "\"\n"
      << "        Virtual " << width << " " << height << "\n"
      << "    EndSubSection\n"
         "EndSection\n";
    // The touch screen sends core events too, so X moves the pointer with the first finger.
    const char *devices[][3] = {{"touch", "Touch", ""},
                                {"keyboard", "Keyboard", "    Option \"CoreKeyboard\"\n"},
                                {"pointer", "PointerAbsolute", "    Option \"CorePointer\"\n"}};
    // Each device gets a socket named after its identifier; the constructor connects to
    // touch.sock, so the first name here and that path must change together.
    for (const auto &device : devices)
        c << "Section \"InputDevice\"\n"
          << "    Identifier \"" << device[0] << "\"\n"
          << "    Driver \"inputtest\"\n"
          << "    Option \"DeviceType\" \"" << device[1] << "\"\n"
          << "    Option \"SocketPath\" \"" << folder << "/" << device[0] << ".sock\"\n"
          << device[2] << "EndSection\n";
    c << "Section \"ServerLayout\"\n"
         "    Identifier \"layout\"\n"
         "    Screen \"screen\"\n"
         "    InputDevice \"touch\" \"SendCoreEvents\"\n"
         "    InputDevice \"keyboard\"\n"
         "    InputDevice \"pointer\"\n"
         "EndSection\n";
    return c.str();
}

}  // namespace

bool TouchScreen::canStart() {
    return geteuid() == 0;
}

TouchScreen::TouchScreen(int width, int height) : width_(width), height_(height) {
    const std::string config = dir_.file("xorg.conf");
    const std::string text = serverConfig(dir_.path(), width, height);
    writeBytes(config, std::vector<uint8_t>(text.begin(), text.end()));

    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    int log = open(dir_.file("xorg.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The display number comes back through the pipe's write end, which spawn is given along with
    // the log. The argument is the descriptor's number in this process, so the child must hold it
    // under the same number. With -noreset the server does not reset when its last client leaves.
    server_ = spawn({findProgram("Xorg"), "-displayfd", std::to_string(fds[1]), "-config", config, "-logfile",
                     logPath(), "-noreset", "-nolisten", "tcp"},
                    environmentWith({}), log, log, fds[1]);
    // With this copy still open, the read below would never see the end of the pipe if Xorg died,
    // and would block for good.
    close(fds[1]);
    close(log);
    // The server writes its display number once it accepts connections; its input
    // devices, and with them the sockets, are set up before that.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        // A destructor does not run for an object whose constructor throws, so the child has to be
        // ended here.
        endChild(server_);
        throw std::runtime_error("Xorg did not start; see " + logPath());
    }
    display_ = ":" + number;

    touchSocket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const std::string path = dir_.file("touch.sock");
    // The address starts zeroed and one byte less than the array is copied, so the path stays
    // zero-terminated.
    strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (touchSocket_ < 0 || connect(touchSocket_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        endChild(server_);
        throw std::runtime_error("no touch device at " + path + "; see " + logPath());
    }
    VersionMessage version = {{sizeof(VersionMessage), kVersion}, 1, 1};
    // The version goes out before any touch, and its answer is read here so that it cannot be
    // mistaken for the answer to a later sync.
    send(&version, sizeof version);
    readAnswer(12);
}

TouchScreen::~TouchScreen() {
    if (touchSocket_ >= 0) close(touchSocket_);
    // The server is ended in the body, before the member dir_ removes the folder with its sockets
    // and logs.
    endChild(server_);
}

void TouchScreen::down(int finger, double x, double y) { touch(finger, kBegin, x, y); }
void TouchScreen::move(int finger, double x, double y) { touch(finger, kUpdate, x, y); }
void TouchScreen::up(int finger, double x, double y) { touch(finger, kEnd, x, y); }

void TouchScreen::touch(int finger, uint32_t phase, double x, double y) {
    // Zeroing leaves hasUnaccelerated off and every axis but the two set below unmarked.
    TouchMessage message = {};
    message.header = {sizeof(TouchMessage), kTouch};
    message.finger = static_cast<uint32_t>(finger);
    message.phase = phase;
    message.valuators.mask[0] = 0x3;  // x and y
    // X gives an axis value v the screen position v × size / (kAxisMost + 1); aim at the
    // middle of the pixel.
    message.valuators.values[0] = std::min(kAxisMost, (x + 0.5) * (kAxisMost + 1) / width_);
    // With a height of 1024, y = 100 gives 100.5 × 65536 / 1024 = 6432, which X maps back to
    // 100.5, inside pixel 100. y = 1024, just past the edge, would give 65568 and is held at
    // 65535.
    message.valuators.values[1] = std::min(kAxisMost, (y + 0.5) * (kAxisMost + 1) / height_);
    send(&message, sizeof message);
    // The server answers a sync once it has handled everything before it.
    Header sync = {sizeof(Header), kSync};
    send(&sync, sizeof sync);
    // The answer is as long as a bare Header. Left unread, it would satisfy the next touch's wait
    // too early.
    readAnswer(8);
}

void TouchScreen::send(const void *message, size_t size) {
    const char *bytes = static_cast<const char *>(message);
    while (size > 0) {
        // A stream socket may take only part of the message, hence the loop. MSG_NOSIGNAL turns a
        // closed connection into an error return instead of a SIGPIPE that would kill the test
        // program.
        ssize_t sent = ::send(touchSocket_, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0) throw std::runtime_error("the touch screen's socket closed; see " + logPath());
        bytes += sent;
        size -= size_t(sent);
    }
}

void TouchScreen::readAnswer(size_t size) {
    // Only the arrival of the bytes matters; their content is not looked at. size must not exceed
    // this buffer; the callers ask for 12 and 8.
    char answer[64];
    size_t got = 0;
    while (got < size) {
        pollfd ready = {touchSocket_, POLLIN, 0};
        // The limit is 5 seconds for each wait, not for the whole answer. An interrupted poll
        // returns -1 and throws as well.
        if (poll(&ready, 1, 5000) != 1) throw std::runtime_error("the touch screen did not answer; see " + logPath());
        ssize_t n = read(touchSocket_, answer + got, size - got);
        if (n <= 0) throw std::runtime_error("the touch screen's socket closed; see " + logPath());
        got += size_t(n);
    }
}

}  // namespace testsupport
