// Starting, waiting for and ending the helper programs of the end-to-end tests.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// The current environment with some NAME=value entries replaced or added.
std::vector<std::string> environmentWith(const std::vector<std::string> &overrides);

// Starts a program in its own process group with the given environment; stdout goes to
// outFd and stderr to errFd when they are not -1; keepFd stays open in the program; it
// starts in folder when one is named. It is killed when the thread that started it ends,
// so a test killed by a time-out takes its X server and game with it.
pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &env, int outFd = -1,
            int errFd = -1, int keepFd = -1, const std::string &folder = "");

// Waits for a child; its exit status, -1 for a signal, -2 on time-out.
int waitChild(pid_t pid, int timeoutMs);

// Ends a child and everything it started: politely first, then by force.
void endChild(pid_t pid);

// User plus system time of a process so far, in seconds (0 when it is gone).
double processorSeconds(pid_t pid);

// Full path of a system program; throws when it is not installed.
std::string findProgram(const std::string &name);

// A private X server for one test, with openbox on it when asked, so that windows get
// focus and frames as on a desktop. Ends both when it goes.
class XServer {
public:
    XServer(int width, int height, bool windowManager, const std::string &logPath);
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;
    const std::string &display() const { return display_; }
    pid_t pid() const { return server_; }

private:
    std::string display_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};

}  // namespace testsupport
