#include "NestedSway.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "NestedWayland.h"
#include "Processes.h"
#include "xdg-activation-v1-client-protocol.h"

namespace testsupport {

namespace {

bool endsWith(const std::string &name, const std::string &suffix) {
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A socket of sway's in its runtime folder: the Wayland one, or the one of its commands.
std::string socketIn(const std::string &folder, bool commands) {
    std::string found;
    if (DIR *dir = opendir(folder.c_str())) {
        while (dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (commands ? name.rfind("sway-ipc.", 0) == 0 && endsWith(name, ".sock")
                         : name.rfind("wayland-", 0) == 0 && !endsWith(name, ".lock"))
                found = name;
        }
        closedir(dir);
    }
    return found;
}

struct TokenRequest {
    xdg_activation_v1 *activation = nullptr;
    std::string token;
    bool done = false;
};

void noteGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t) {
    auto *request = static_cast<TokenRequest *>(data);
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        request->activation =
            static_cast<xdg_activation_v1 *>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

void noteGlobalGone(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {noteGlobal, noteGlobalGone};

void noteToken(void *data, xdg_activation_token_v1 *, const char *token) {
    auto *request = static_cast<TokenRequest *>(data);
    request->token = token;
    request->done = true;
}

const xdg_activation_token_v1_listener tokenListener = {noteToken};

}  // namespace

NestedSway::NestedSway(const std::string &xDisplay) {
    runtime_ = dir_.file("runtime");
    mkdir(runtime_.c_str(), 0700);
    std::vector<std::string> command = {findProgram("sway"), "--config=" + dir_.file("config")};
    if (geteuid() == 0) {
        // Sway will not run as root: it runs as nobody, in a runtime folder of nobody's.
        const passwd *nobody = getpwnam("nobody");
        if (!nobody) throw std::runtime_error("no user nobody to run sway as");
        chmod(dir_.path().c_str(), 0711);
        if (chown(runtime_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            throw std::runtime_error("the runtime folder could not be given to nobody");
        command.insert(command.begin(), {findProgram("setpriv"), "--reuid=" + std::to_string(nobody->pw_uid),
                                         "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups",
                                         // A new user loses the signal that ends it with the test.
                                         "--pdeathsig=SIGKILL"});
    }
    // A request to activate a window, with a valid token, gives it the focus (sway's own
    // default only marks it urgent). No XWayland: a client that fell back to X11 would find
    // no server and fail, not pass.
    std::ofstream(dir_.file("config")) << "focus_on_window_activation focus\nxwayland disable\n";
    chmod(dir_.file("config").c_str(), 0644);
    const std::string log = dir_.file("sway.log");
    const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    server_ = spawn(command,
                    environmentWith({"DISPLAY=" + xDisplay, "XDG_RUNTIME_DIR=" + runtime_, "WAYLAND_DISPLAY=",
                                     "HOME=" + dir_.path(), "WLR_BACKENDS=x11", "WLR_RENDERER=pixman",
                                     "LC_ALL=C.UTF-8"}),
                    logFd, logFd);
    if (logFd >= 0) close(logFd);
    for (int waited = 0; waited < 20000 && (socket_.empty() || ipcSocket_.empty()); waited += 50) {
        if (waitChild(server_, 0) != -2) fail("sway ended at start:\n" + tailOf(log));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        socket_ = socketIn(runtime_, false);
        ipcSocket_ = socketIn(runtime_, true);
    }
    if (socket_.empty() || ipcSocket_.empty()) fail("sway did not come up:\n" + tailOf(log));
    // Its output is made a moment after its sockets.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

void NestedSway::fail(const std::string &why) {
    // A constructor that throws has no destructor run: sway is ended here.
    if (server_ > 0) endChild(server_);
    server_ = -1;
    throw std::runtime_error(why);
}

NestedSway::~NestedSway() {
    if (server_ > 0) endChild(server_);
}

std::vector<std::string> NestedSway::clientEnvironment() const {
    return waylandClientEnvironment(socket_, runtime_);
}

bool NestedSway::focused(const std::string &appId) const {
    // Sway's own criteria pick the focused window; focusing it again changes nothing, and
    // no window matching makes swaymsg fail.
    const pid_t asking = spawn({findProgram("swaymsg"), "--socket=" + runtime_ + "/" + ipcSocket_, "--quiet",
                                "[app_id=\"" + appId + "\" con_id=__focused__] focus"},
                               environmentWith({}));
    return waitChild(asking, 10000) == 0;
}

std::string NestedSway::activationToken(const std::string &appId) const {
    wl_display *display = wl_display_connect((runtime_ + "/" + socket_).c_str());
    if (!display) return "";
    TokenRequest request;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &request);
    wl_display_roundtrip(display);
    if (request.activation) {
        xdg_activation_token_v1 *token = xdg_activation_v1_get_activation_token(request.activation);
        xdg_activation_token_v1_add_listener(token, &tokenListener, &request);
        xdg_activation_token_v1_set_app_id(token, appId.c_str());
        xdg_activation_token_v1_commit(token);
        while (!request.done && wl_display_dispatch(display) >= 0) {
        }
        xdg_activation_token_v1_destroy(token);
        xdg_activation_v1_destroy(request.activation);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return request.token;
}

}  // namespace testsupport
