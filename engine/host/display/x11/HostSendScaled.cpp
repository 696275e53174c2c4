// Showing the game's picture scaled up by the processor: the changed parts of the picture
// are read back from OpenGL, scaled into an image the X server shares with the program,
// and put on the window. Software OpenGL would scale with its whole rasteriser, several
// times the cost; reading back is a copy, and the X server copies the shared image itself.
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "HostPictureCopy.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

#if defined(SDL_VIDEO_DRIVER_X11)

struct HostScaledShow {
    Display *display = nullptr;
    Window window = 0;
    Visual *visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    XShmSegmentInfo shared = {};
    XImage *image = nullptr;
    HostPictureCopy copy;
};

namespace {

bool attachFailed = false;

int noteAttachFailure(Display *, XErrorEvent *) {
    attachFailed = true;
    return 0;
}

void freeImage(HostScaledShow &show) {
    if (!show.image) return;
    XShmDetach(show.display, &show.shared);
    XSync(show.display, False);
    show.image->data = nullptr;  // the shared memory is not XDestroyImage's to free
    XDestroyImage(show.image);
    shmdt(show.shared.shmaddr);
    show.image = nullptr;
    show.shared = {};
}

// An image of the given size in memory shared with the X server, or none where the
// server cannot share memory (a remote display) or lays pixels out otherwise.
bool makeImage(HostScaledShow &show, int width, int height) {
    if (show.image && show.image->width == width && show.image->height == height) return true;
    freeImage(show);
    XImage *image = XShmCreateImage(show.display, show.visual, unsigned(show.depth), ZPixmap, nullptr, &show.shared,
                                    unsigned(width), unsigned(height));
    if (!image) return false;
    const bool layout = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                        __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && image->red_mask == 0xFF0000 &&
                        image->green_mask == 0xFF00 && image->blue_mask == 0xFF && image->bytes_per_line % 4 == 0;
    const int id = layout ? shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(height), IPC_CREAT | 0600) : -1;
    void *memory = id >= 0 ? shmat(id, nullptr, 0) : reinterpret_cast<void *>(-1);
    if (memory == reinterpret_cast<void *>(-1)) {
        if (id >= 0) shmctl(id, IPC_RMID, nullptr);
        XDestroyImage(image);
        return false;
    }
    show.shared.shmid = id;
    show.shared.shmaddr = image->data = static_cast<char *>(memory);
    show.shared.readOnly = False;
    XSync(show.display, False);
    attachFailed = false;
    int (*before)(Display *, XErrorEvent *) = XSetErrorHandler(noteAttachFailure);
    XShmAttach(show.display, &show.shared);
    XSync(show.display, False);
    XSetErrorHandler(before);
    // Gone from the system once both sides let go of it, even if the program is killed.
    shmctl(id, IPC_RMID, nullptr);
    if (attachFailed) {
        image->data = nullptr;
        XDestroyImage(image);
        shmdt(memory);
        show.shared = {};
        return false;
    }
    show.image = image;
    return true;
}

HostScaledShow *startShow(HostWindow *window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window->sdl, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display *display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, info.info.x11.window, &attributes))
        return nullptr;
    auto *show = new HostScaledShow;
    show->display = display;
    show->window = info.info.x11.window;
    show->visual = attributes.visual;
    show->depth = attributes.depth;
    show->gc = XCreateGC(display, show->window, 0, nullptr);
    XSetGraphicsExposures(display, show->gc, False);
    return show;
}

// The window's scaled show, started on first use; null where it cannot work.
HostScaledShow *showFor(HostWindow *window) {
    if (!window->scaledShowTried) {
        window->scaledShowTried = true;
        window->scaledShow = startShow(window);
    }
    return window->scaledShow;
}

void fillBars(HostScaledShow &show, int width, int height, const SDL_Rect &to) {
    auto bar = [](int x, int y, int w, int h) {
        return XRectangle{short(x), short(y), static_cast<unsigned short>(std::max(w, 0)),
                          static_cast<unsigned short>(std::max(h, 0))};
    };
    XRectangle bars[4] = {bar(0, 0, to.x, height), bar(to.x + to.w, 0, width - to.x - to.w, height),
                          bar(to.x, 0, to.w, to.y), bar(to.x, to.y + to.h, to.w, height - to.y - to.h)};
    XSetForeground(show.display, show.gc, BlackPixel(show.display, DefaultScreen(show.display)));
    XFillRectangles(show.display, show.window, show.gc, bars, 4);
}

}  // namespace

bool hostX11SendScaledPicture(HostGLContext *context, const SDL_Rect &to, int drawableWidth, int drawableHeight,
                              bool smooth, const HostRect *parts, int partCount, bool barsDue) {
    HostWindow *window = context->drawable;
    const HostPicture &p = context->picture;
    HostScaledShow *show = window ? showFor(window) : nullptr;
    if (!show || to.w <= 0 || to.h <= 0 || p.width <= 0 || p.height <= 0 || !makeImage(*show, to.w, to.h))
        return false;
    HostPictureCopy &copy = show->copy;
    copy.scaler.plan(p.width, p.height, to.w, to.h, smooth);
    auto *pixels = reinterpret_cast<uint32_t *>(show->image->data);
    const int pitch = show->image->bytes_per_line / 4;
    if (barsDue) fillBars(*show, drawableWidth, drawableHeight, to);
    hostReadChangedParts(copy, p, parts, partCount, barsDue, [&](const HostScaleRect &changed) {
        const HostScaleRect shown = copy.scaler.reach(changed);
        if (shown.width <= 0 || shown.height <= 0) return;
        copy.scaler.scale(copy.pixels.data(), pixels, pitch, shown);
        XShmPutImage(show->display, show->window, show->gc, show->image, shown.x, shown.y, to.x + shown.x,
                     to.y + shown.y, unsigned(shown.width), unsigned(shown.height), False);
    });
    // The image must not change again before the server has read it; waiting here also
    // leaves the frame on screen when the call returns, as a swap would.
    XSync(show->display, False);
    return true;
}

bool hostX11CanSendScaled(HostWindow *window, int width, int height) {
    HostScaledShow *show = window ? showFor(window) : nullptr;
    return show && width > 0 && height > 0 && makeImage(*show, width, height);
}

void hostX11ForgetScaledPicture(HostWindow *window) {
    HostScaledShow *show = window->scaledShow;
    window->scaledShow = nullptr;
    window->scaledShowTried = false;
    if (!show) return;
    freeImage(*show);
    XFreeGC(show->display, show->gc);
    delete show;
}

#else

bool hostX11SendScaledPicture(HostGLContext *, const SDL_Rect &, int, int, bool, const HostRect *, int, bool) {
    return false;
}

bool hostX11CanSendScaled(HostWindow *, int, int) {
    return false;
}

void hostX11ForgetScaledPicture(HostWindow *) {}

#endif
