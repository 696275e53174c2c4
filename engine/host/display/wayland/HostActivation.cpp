// Bringing the game's window forward on a Wayland desktop with an activation token. SDL
// asks for a token of its own when it raises a window, but a desktop that guards its focus
// (GNOME, KDE) honours only a token made for a person's action, such as the click on the
// game's icon that started a second game; that one comes here.
#include <SDL_syswm.h>

#include "HostVideo.h"
#include "HostVideoInternal.h"

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>

#include "HostWaylandGlobal.h"
#include "xdg-activation-v1-client-protocol.h"

bool hostActivateWithToken(HostGLContext *context, const char *token) {
    HostWindow *window = context ? context->drawable : nullptr;
    if (!window || !token || !*token) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window->sdl, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
    wl_display *display = info.info.wl.display;
    // Asked for on a queue of its own, once per request from a later start.
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *activation = static_cast<xdg_activation_v1 *>(hostWaylandBind(display, queue, &xdg_activation_v1_interface, 1));
    if (activation) {
        xdg_activation_v1_activate(activation, token, info.info.wl.surface);
        xdg_activation_v1_destroy(activation);
    }
    wl_display_flush(display);
    wl_event_queue_destroy(queue);
    return activation != nullptr;
}

#else

bool hostActivateWithToken(HostGLContext *, const char *) {
    return false;
}

#endif
