#include "HostEnding.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <thread>

namespace {

// How long the normal path has to end the game after a signal before the watchdog does.
constexpr int kGraceMilliseconds = 1500;

std::atomic<bool> endRequested{false};
std::atomic<bool> ending{false};
void (*lastWordsOfGame)() = nullptr;
const char *lostDisplayLine = "";
const char *refusedRequestLine = "";
int wakeWatchdog[2] = {-1, -1};

void say(const char *line) {
    if (write(STDERR_FILENO, line, strlen(line)) < 0) {
        // Nobody to tell.
    }
}

// Ends the process: the first caller runs the last words and exits; any later caller
// (another thread ending at the same moment) waits for that.
[[noreturn]] void endNow(const char *line, int status) {
    if (ending.exchange(true)) {
        for (;;) pause();
    }
    if (line) say(line);
    if (lastWordsOfGame) lastWordsOfGame();
    _exit(status);
}

extern "C" void onEndingSignal(int) {
    int saved = errno;
    endRequested = true;
    char byte = 1;
    if (write(wakeWatchdog[1], &byte, 1) < 0) {
        // The watchdog was woken already.
    }
    errno = saved;
}

void watch() {
    char byte;
    while (read(wakeWatchdog[0], &byte, 1) < 0 && errno == EINTR) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kGraceMilliseconds));
    endNow(nullptr, 0);
}

int ignoreRefusedRequest(Display *, XErrorEvent *error) {
    static std::atomic<bool> said{false};
    if (!said.exchange(true)) {
        char line[256];
        snprintf(line, sizeof line, refusedRequestLine, error->error_code, error->request_code, error->minor_code);
        say(line);
    }
    return 0;
}

int endOnLostDisplay(Display *) {
    endNow(lostDisplayLine, 1);
}

}  // namespace

void hostEndWhenTold(void (*lastWords)(), const char *lostDisplay, const char *refusedRequest) {
    lastWordsOfGame = lastWords;
    lostDisplayLine = lostDisplay;
    refusedRequestLine = refusedRequest;
    if (pipe2(wakeWatchdog, O_CLOEXEC) != 0) return;
    // SDL would turn these signals into a quit event only a running frame loop sees.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action = {};
    action.sa_handler = onEndingSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    std::thread(watch).detach();
    hostGuardDisplayConnections();
}

bool hostEndRequested() {
    return endRequested;
}

void hostGuardDisplayConnections() {
    XSetErrorHandler(ignoreRefusedRequest);
    XSetIOErrorHandler(endOnLostDisplay);
}
