/*
 * Starts helper programs with fork and execve, waits for them by polling, and ends them by process
 * group. spawn makes each child the leader of its own group, which is what lets endChild reach the
 * child's descendants through a negative pid. XServer builds on these: it starts Xvfb, learns the
 * display number through a pipe, and may then start a window manager on that display. Its
 * destructor ends both, so the object has to outlive every program using the display.
 */
#include "Processes.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char **environ;

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

int elapsedMs(Clock::time_point since) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// True once a window manager has claimed the screen (it owns the WM_S0 selection).
bool windowManagerRunning(const std::string &display) {
    // A display that cannot be opened counts as not ready, so the caller's loop goes on trying.
    Display *x = XOpenDisplay(display.c_str());
    if (!x) return false;
    bool owned = XGetSelectionOwner(x, XInternAtom(x, "WM_S0", False)) != None;
    XCloseDisplay(x);
    return owned;
}

}  // namespace

std::vector<std::string> environmentWith(const std::vector<std::string> &overrides) {
    // Keyed by the name before the equals sign, so an override replaces the inherited entry
    // instead of standing beside it. Of two overrides with the same name the last wins, and the
    // result is sorted by name.
    std::map<std::string, std::string> entries;
    for (char **e = environ; *e; e++) {
        std::string entry = *e;
        entries[entry.substr(0, entry.find('='))] = entry;
    }
    for (const std::string &entry : overrides) entries[entry.substr(0, entry.find('='))] = entry;
    std::vector<std::string> result;
    for (auto &pair : entries) result.push_back(pair.second);
    return result;
}

// Returns the child's pid, or -1 when fork fails. A program that cannot be started shows up later,
// as exit status 127 from waitChild. execve does not search PATH, so args[0] must be a path, such
// as findProgram returns.
pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &env, int outFd, int errFd,
            int keepFd, const std::string &folder) {
    // Built before the fork, so the child need not allocate memory. The pointers borrow from args
    // and env, which outlive the call.
    std::vector<char *> argv, envp;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string &e : env) envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // A test killed outright (a time-out) must not leave its X server or game behind:
        // the child dies with it. A parent already gone before this line is caught too.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        if (outFd >= 0) dup2(outFd, STDOUT_FILENO);
        if (errFd >= 0) dup2(errFd, STDERR_FILENO);
        // Clears close-on-exec, so the descriptor survives execve.
        if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
        // Its own process group, so that ending it also ends anything it started.
        setpgid(0, 0);
        execve(argv[0], argv.data(), envp.data());
        // Reached when execve fails. _exit skips the exit handlers and the stdio buffers copied
        // from the parent, which would otherwise run or be written twice.
        _exit(127);
    }
    return pid;
}

// Asks every 5 ms without blocking; a waitpid result of 0 means the child is still running. Once a
// status has been returned the child is reaped, and a second wait for it gives -1, as any waitpid
// error does.
int waitChild(pid_t pid, int timeoutMs) {
    auto start = Clock::now();
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        if (elapsedMs(start) >= timeoutMs) return -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void endChild(pid_t pid) {
    // Guards the negation below: kill with 0 would signal the caller's own group, and a pid of -1,
    // meaning nothing was started, would turn into process 1.
    if (pid <= 0) return;
    kill(-pid, SIGTERM);
    if (waitChild(pid, 3000) == -2) {
        kill(-pid, SIGKILL);
        waitChild(pid, 3000);
    }
}

double processorSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last parenthesis is sought because the command name may contain one itself.
    const size_t name = text.rfind(')');
    if (name == std::string::npos || name + 2 > text.size()) return 0;
    // Fields after the command name, which sits in parentheses and may hold spaces.
    std::istringstream fields(text.substr(name + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // The first field after the name is number 3, so 14 and 15 are user and system time in clock
    // ticks. With 100 ticks a second, 250 and 50 make 3.0 seconds.
    for (int i = 3; i <= 15 && fields >> field; i++) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

std::string findProgram(const std::string &name) {
    for (const char *dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
        std::string path = std::string(dir) + name;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    throw std::runtime_error("program not found: " + name);
}

XServer::XServer(int width, int height, bool windowManager, const std::string &logPath) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The server's chatter goes to a log rather than the test's output.
    int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    server_ = spawn({findProgram("Xvfb"), "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                     "+extension", "GLX", "+render", "-noreset", "-nolisten", "tcp"},
                    environmentWith({}), log, log, fds[1]);
    // The parent's copy of the write end must go before the read below. While it is open, the pipe
    // would not report its end if Xvfb died, and the loop would wait for ever.
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // No digits means that the server closed the pipe without a display number. A constructor that
    // throws runs no destructor, so the log and the server are cleaned up here.
    if (number.empty()) {
        close(log);
        endChild(server_);
        throw std::runtime_error("Xvfb did not start");
    }
    display_ = ":" + number;
    if (windowManager) {
        windowManager_ = spawn({findProgram("openbox"), "--sm-disable"}, environmentWith({"DISPLAY=" + display_}), log, log);
        auto start = Clock::now();
        // Gives the window manager 10 seconds to claim the screen, then carries on without an
        // error.
        while (!windowManagerRunning(display_) && elapsedMs(start) < 10000)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    close(log);
}

XServer::~XServer() {
    // The window manager goes first, as it is a client of the server. When none was started its
    // pid is still -1 and endChild does nothing.
    endChild(windowManager_);
    endChild(server_);
}

}  // namespace testsupport
