// Bringing the game's window forward on a Wayland desktop with an activation token. SDL
// asks for a token of its own when it raises a window, but a desktop that guards its focus
// (GNOME, KDE) honours only a token made for a person's action, such as the click on the
// game's icon that started a second game; that one comes here.
#include <SDL_syswm.h>

#include <cstring>

#include "HostVideo.h"
#include "HostVideoInternal.h"

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>

#include "xdg-activation-v1-client-protocol.h"

namespace {

void noteGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t) {
    auto **activation = static_cast<xdg_activation_v1 **>(data);
    if (!*activation && strcmp(interface, xdg_activation_v1_interface.name) == 0)
        *activation = static_cast<xdg_activation_v1 *>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

void noteGlobalGone(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {noteGlobal, noteGlobalGone};

}  // namespace

bool hostActivateWithToken(HostGLContext *context, const char *token) {
    HostWindow *window = context ? context->drawable : nullptr;
    if (!window || !token || !*token) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window->sdl, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
    wl_display *display = info.info.wl.display;
    // The desktop's globals are asked for on a queue of our own, so that none of the
    // answers reach SDL's queue; it happens once per request from a later start.
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    xdg_activation_v1 *activation = nullptr;
    wl_registry_add_listener(registry, &registryListener, &activation);
    wl_display_roundtrip_queue(display, queue);
    if (activation) {
        xdg_activation_v1_activate(activation, token, info.info.wl.surface);
        xdg_activation_v1_destroy(activation);
    }
    wl_registry_destroy(registry);
    wl_display_flush(display);
    wl_event_queue_destroy(queue);
    return activation != nullptr;
}

#else

bool hostActivateWithToken(HostGLContext *, const char *) {
    return false;
}

#endif
