// Showing the game's picture scaled up by the processor, on whichever kind of display the
// window is: X11 through images shared with the X server, Wayland through buffers shared
// with the compositor.
#include "HostVideoInternal.h"

bool hostSendScaledPicture(HostGLContext *context, const SDL_Rect &to, int drawableWidth, int drawableHeight,
                           bool smooth, const HostRect *parts, int partCount, bool barsDue) {
    return hostX11SendScaledPicture(context, to, drawableWidth, drawableHeight, smooth, parts, partCount, barsDue) ||
           hostWaylandSendScaledPicture(context, to, drawableWidth, drawableHeight, smooth, parts, partCount, barsDue);
}

bool hostCanSendScaled(HostWindow *window, int width, int height) {
    return hostX11CanSendScaled(window, width, height);
}

void hostForgetScaledPicture(HostWindow *window) {
    hostX11ForgetScaledPicture(window);
    hostWaylandForgetScaledPicture(window);
}
