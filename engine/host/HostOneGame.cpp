#include "HostOneGame.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include "HostDialogInternal.h"

namespace {

std::atomic<bool> raiseRequested{false};
const char kRaise[] = "raise\n";
const char kDone[] = "ok\n";

// An abstract socket (its name starts with a zero byte): no file to leave behind, and it
// goes when the game does.
socklen_t socketAddress(const char *name, sockaddr_un &address) {
    memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    size_t length = strnlen(name, sizeof address.sun_path - 2);
    memcpy(address.sun_path + 1, name, length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

gboolean presentDialog(gpointer) {
    if (GtkWindow *dialog = hostShowingDialogWindow()) gtk_window_present(dialog);
    return G_SOURCE_REMOVE;
}

// Only the same account may ask; anyone else is hung up on.
bool sameAccount(int connection) {
    ucred peer;
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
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
        char request[16] = {};
        ssize_t got = sameAccount(connection) ? recv(connection, request, sizeof request - 1, 0) : -1;
        if (got > 0 && strcmp(request, kRaise) == 0) {
            // The welcome window is GTK's, so GTK's loop presents it; the game's own
            // window is brought back by its event pump.
            raiseRequested = true;
            g_idle_add(presentDialog, nullptr);
            send(connection, kDone, strlen(kDone), MSG_NOSIGNAL);
        }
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

}  // namespace

HostClaim hostClaimGame(const char *lockPath, const char *socketName) {
    // The session's folder may be a fallback that does not exist yet.
    gchar *folder = g_path_get_dirname(lockPath);
    g_mkdir_with_parents(folder, 0700);
    g_free(folder);
    int fd = open(lockPath, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return kHostClaimFailed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? kHostGameRunning : kHostClaimFailed;
    }
    // The descriptor stays open, and the lock held, until the process ends.
    listenForRaises(socketName);
    return kHostClaimed;
}

bool hostAskRunningGameToRaise(const char *socketName, int timeoutMs) {
    sockaddr_un address;
    socklen_t length = socketAddress(socketName, address);
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (connect(fd, reinterpret_cast<sockaddr *>(&address), length) == 0) {
            timeval wait = {2, 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char reply[8] = {};
            bool answered = send(fd, kRaise, strlen(kRaise), MSG_NOSIGNAL) == ssize_t(strlen(kRaise)) &&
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

std::string hostRuntimeFolder() {
    return g_get_user_runtime_dir();
}

bool hostTakeRaiseRequest() {
    return raiseRequested.exchange(false);
}
