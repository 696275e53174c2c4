#include "HostOneGame.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>

#include "HostDialogInternal.h"

namespace {

std::atomic<bool> raiseRequested{false};
std::atomic<bool> raiseAnswered{false};
// The desktop's activation token that came with the last request, if any.
std::mutex tokenLock;
std::string raiseToken;
// A request is this word, then a space and the token the desktop gave the asking start
// when it gave one, then a newline.
const char kRaise[] = "raise";
const char kDone[] = "ok\n";
// The longest token passed on; desktops make tokens of a few dozen characters.
constexpr size_t kLongestToken = 255;
// How long the listening thread waits for the game's loop to take a request.
constexpr int kAnswerWaitMs = 2000;

int lockFd = -1;
long long lastBeat = -1;

long long monotonicMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The lock file holds the game's process and the moment its loop last ran, on the clock
// every process of the machine shares. Fixed width, so a shorter line leaves nothing behind.
void beat() {
    long long now = monotonicMs();
    if (lockFd < 0 || (lastBeat >= 0 && now - lastBeat < 1000)) return;
    lastBeat = now;
    char line[48];
    int length = snprintf(line, sizeof line, "%-11d %-20lld\n", static_cast<int>(getpid()), now);
    if (pwrite(lockFd, line, static_cast<size_t>(length), 0) < 0) {
        // The session's folder is a memory file system; a beat that fails is only missed.
    }
}

gboolean beatFromGtk(gpointer) {
    beat();
    return G_SOURCE_CONTINUE;
}

// An abstract socket (its name starts with a zero byte): no file to leave behind, and it
// goes when the game does.
socklen_t socketAddress(const char *name, sockaddr_un &address) {
    memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    size_t length = strnlen(name, sizeof address.sun_path - 2);
    memcpy(address.sun_path + 1, name, length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// GTK's loop runs (a dialog shows): it answers, and presents the dialog.
gboolean presentDialog(gpointer) {
    if (GtkWindow *dialog = hostShowingDialogWindow()) gtk_window_present(dialog);
    raiseAnswered = true;
    return G_SOURCE_REMOVE;
}

// Only the same account may ask; anyone else is hung up on.
bool sameAccount(int connection) {
    ucred peer;
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

// A token is passed on only when it looks like one: printable, without spaces, not too long.
bool plausibleToken(const std::string &token) {
    if (token.empty() || token.size() > kLongestToken) return false;
    for (unsigned char c : token)
        if (c <= ' ' || c > '~') return false;
    return true;
}

// Reads a request line (up to its newline, however it arrives) and takes the token out of
// it. False when it is not a request.
bool readRequest(int connection, std::string *token) {
    char line[sizeof kRaise + 1 + kLongestToken + 1];
    size_t length = 0;
    while (length < sizeof line) {
        ssize_t got = recv(connection, line + length, sizeof line - length, 0);
        if (got <= 0) return false;
        length += static_cast<size_t>(got);
        if (memchr(line, '\n', length)) break;
    }
    const std::string request(line, strnlen(line, length));
    const size_t end = request.find('\n');
    if (end == std::string::npos) return false;
    const std::string word = request.substr(0, end);
    if (word == kRaise) {
        token->clear();
        return true;
    }
    const std::string prefix = std::string(kRaise) + " ";
    if (word.compare(0, prefix.size(), prefix) != 0) return false;
    *token = word.substr(prefix.size());
    if (!plausibleToken(*token)) token->clear();
    return true;
}

// The game's window is brought back by its event pump, a dialog by GTK's loop; whichever
// runs answers. A stuck loop, or one whose display is frozen, leaves it unanswered.
bool loopTookRequest(const std::string &token) {
    {
        std::lock_guard<std::mutex> hold(tokenLock);
        raiseToken = token;
    }
    raiseAnswered = false;
    raiseRequested = true;
    g_idle_add(presentDialog, nullptr);
    for (int waited = 0; waited < kAnswerWaitMs; waited += 20) {
        if (raiseAnswered) return true;
        usleep(20 * 1000);
    }
    return raiseAnswered;
}

void answerRequests(int listener) {
    for (;;) {
        int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        timeval wait = {1, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string token;
        if (sameAccount(connection) && readRequest(connection, &token) && loopTookRequest(token))
            send(connection, kDone, strlen(kDone), MSG_NOSIGNAL);
        close(connection);
    }
}

void listenForRaises(const char *socketName) {
    int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) return;
    sockaddr_un address;
    socklen_t length = socketAddress(socketName, address);
    if (bind(listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || listen(listener, 4) != 0) {
        close(listener);
        return;
    }
    std::thread(answerRequests, listener).detach();
}

HostClaim tryToLock(const char *lockPath, const char *socketName) {
    int fd = open(lockPath, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return kHostClaimFailed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? kHostGameRunning : kHostClaimFailed;
    }
    // The descriptor stays open, and the lock held, until the process ends.
    lockFd = fd;
    beat();
    g_timeout_add_seconds(1, beatFromGtk, nullptr);
    listenForRaises(socketName);
    return kHostClaimed;
}

// Whether the kernel's list of locks shows process pid holding a lock on the file.
bool holdsLock(int pid, const struct stat &file) {
    FILE *locks = fopen("/proc/locks", "re");
    if (!locks) return false;
    char line[256];
    bool found = false;
    while (!found && fgets(line, sizeof line, locks)) {
        if (strstr(line, "->")) continue;  // a process waiting for a lock holds none
        char kind[16] = {};
        int holder = 0;
        unsigned major = 0, minor = 0;
        unsigned long inode = 0;
        if (sscanf(line, "%*d: %15s %*s %*s %d %x:%x:%lu", kind, &holder, &major, &minor, &inode) == 5)
            found = strcmp(kind, "FLOCK") == 0 && holder == pid && inode == file.st_ino;
    }
    fclose(locks);
    return found;
}

}  // namespace

HostClaim hostClaimGame(const char *lockPath, const char *socketName) {
    // The session's folder may be a fallback that does not exist yet.
    gchar *folder = g_path_get_dirname(lockPath);
    g_mkdir_with_parents(folder, 0700);
    g_free(folder);
    return tryToLock(lockPath, socketName);
}

void hostBeatForOtherStarts() {
    beat();
}

bool hostAskRunningGameToRaise(const char *socketName, int timeoutMs) {
    sockaddr_un address;
    socklen_t length = socketAddress(socketName, address);
    // The token a Wayland desktop gave this start (for a click on the game's icon, say) lets
    // the running game take the focus there; without one the desktop may only flash it.
    std::string request = kRaise;
    const std::string token = hostLaunchToken();
    if (!token.empty()) request += " " + token;
    request += "\n";
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (connect(fd, reinterpret_cast<sockaddr *>(&address), length) == 0) {
            timeval wait = {kAnswerWaitMs / 1000 + 1, 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char reply[8] = {};
            bool answered = send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size()) &&
                            recv(fd, reply, sizeof reply - 1, 0) > 0 && strcmp(reply, kDone) == 0;
            close(fd);
            return answered;
        }
        close(fd);
        // The game holding the lock may not listen yet: it is starting.
        usleep(50 * 1000);
    }
    return false;
}

std::string hostLaunchToken() {
    // Read once: a second start asks again while the running game starts, and each request
    // carries it.
    static const std::string token = [] {
        const char *given = getenv("XDG_ACTIVATION_TOKEN");
        std::string taken = given && plausibleToken(given) ? given : "";
        unsetenv("XDG_ACTIVATION_TOKEN");
        return taken;
    }();
    return token;
}

bool hostTakeRaiseRequest(std::string *activationToken) {
    if (!raiseRequested.exchange(false)) return false;
    std::lock_guard<std::mutex> hold(tokenLock);
    *activationToken = raiseToken;
    return true;
}

void hostAnswerRaiseRequest() {
    raiseAnswered = true;
}

bool hostRunningGameSilence(const char *lockPath, int *pid, long *silentMs) {
    int fd = open(lockPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char line[64] = {};
    struct stat file;
    bool read = pread(fd, line, sizeof line - 1, 0) > 0 && fstat(fd, &file) == 0;
    close(fd);
    long long beatAt = 0;
    if (!read || sscanf(line, "%d %lld", pid, &beatAt) != 2 || *pid <= 0) return false;
    // The number in the file alone could name another process by now; the kernel's list of
    // locks says whether it is the game.
    if (!holdsLock(*pid, file)) return false;
    *silentMs = static_cast<long>(monotonicMs() - beatAt);
    return true;
}

HostClaim hostEndStuckGame(const char *lockPath, const char *socketName, int pid, int graceMs) {
    for (int signal : {SIGTERM, SIGKILL}) {
        if (kill(pid, signal) != 0 && errno != ESRCH) return kHostClaimFailed;
        for (int waited = 0; waited <= graceMs; waited += 50) {
            HostClaim claim = tryToLock(lockPath, socketName);
            if (claim != kHostGameRunning) return claim;
            usleep(50 * 1000);
        }
    }
    return kHostGameRunning;
}

std::string hostRuntimeFolder() {
    return g_get_user_runtime_dir();
}
