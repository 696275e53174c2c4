// Showing a part of a window's back buffer without swapping, through GLX's
// MESA_copy_sub_buffer. The back buffer is never swapped in its place, so it keeps every
// pixel drawn into it: a frame that changed a little is drawn and sent to the X server only
// there. On software OpenGL that is most of a frame's cost saved.
#include <cstring>

#include "HostVideoInternal.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
typedef void (*CopySubBufferCall)(Display *, unsigned long drawable, int x, int y, int width, int height);
typedef const char *(*QueryExtensionsCall)(Display *, int screen);

// The copy, or null where the display does not offer it.
CopySubBufferCall copySubBufferCall(Display *display) {
    static bool looked = false;
    static CopySubBufferCall call = nullptr;
    if (looked) return call;
    looked = true;
    // The entry point is found whether or not the display supports it: ask the display.
    auto query = reinterpret_cast<QueryExtensionsCall>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char *extensions = query ? query(display, DefaultScreen(display)) : nullptr;
    if (extensions && strstr(extensions, "GLX_MESA_copy_sub_buffer"))
        call = reinterpret_cast<CopySubBufferCall>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    return call;
}

bool x11Window(SDL_Window *window, Display **display, Window *id) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    *display = info.info.x11.display;
    *id = info.info.x11.window;
    return true;
}
#endif

}  // namespace

bool hostCanShowParts(HostWindow *window) {
    // Asked once a window: every frame wants the answer.
    if (window->showsParts < 0) {
#if defined(SDL_VIDEO_DRIVER_X11)
        Display *display = nullptr;
        Window id = 0;
        window->showsParts = x11Window(window->sdl, &display, &id) && copySubBufferCall(display);
#else
        window->showsParts = 0;
#endif
    }
    return window->showsParts == 1;
}

bool hostShowPart(SDL_Window *window, const SDL_Rect &part) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display *display = nullptr;
    Window id = 0;
    if (!x11Window(window, &display, &id)) return false;
    CopySubBufferCall copy = copySubBufferCall(display);
    if (!copy) return false;
    copy(display, id, part.x, part.y, part.w, part.h);
    return true;
#else
    (void)window, (void)part;
    return false;
#endif
}
