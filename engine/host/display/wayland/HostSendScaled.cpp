// Showing the game's picture scaled up by the processor on a Wayland desktop, as on X11:
// the changed parts are read back from OpenGL, scaled into buffers the program shares with
// the compositor, and only they are marked changed on the window's surface. OpenGL would
// scale the whole picture and swap the whole buffer for every frame, and software OpenGL
// spends most of a frame doing it. The picture keeps its framebuffer object here: the
// window's own back buffer is left to EGL, which owns it.
#include <SDL_syswm.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "HostPictureCopy.h"
#include "HostWaylandGlobal.h"

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {

// Enough for one on screen, one the compositor may still read and one to draw in.
const int kMostBuffers = 3;
// How long a frame waits for the compositor to give a buffer back: it does once it has
// shown the next one, so waiting keeps the game to the compositor's pace.
const int kReleaseWaitMs = 100;
// Changed rectangles a buffer may owe before it is drawn whole instead.
const size_t kMostOwed = 64;

struct Buffer {
    wl_buffer *buffer = nullptr;
    uint32_t *pixels = nullptr;
    size_t bytes = 0;
    bool busy = false;  // the compositor may read it
    // What changed since it was last shown: the whole picture, or these parts of it.
    bool owesWhole = true;
    std::vector<HostScaleRect> owed;
};

}  // namespace

struct HostWaylandShow {
    wl_display *display = nullptr;
    wl_surface *surface = nullptr;
    // The shared-memory service and the buffers' events, on a queue of our own, apart from
    // SDL's.
    wl_event_queue *queue = nullptr;
    wl_shm *shm = nullptr;
    Buffer buffers[kMostBuffers];
    int width = 0, height = 0;
    // The compositor kept every buffer past the wait (it shows none while the window is
    // hidden): frames wait no more until one comes back.
    bool starved = false;
    HostPictureCopy copy;
};

namespace {

void noteReleased(void *data, wl_buffer *) {
    static_cast<Buffer *>(data)->busy = false;
}

const wl_buffer_listener bufferListener = {noteReleased};

void freeBuffer(Buffer &b) {
    if (b.buffer) wl_buffer_destroy(b.buffer);
    if (b.pixels) munmap(b.pixels, b.bytes);
    b = Buffer();
}

void freeBuffers(HostWaylandShow &show) {
    for (Buffer &b : show.buffers) freeBuffer(b);
    show.width = show.height = 0;
}

bool makeBuffer(HostWaylandShow &show, Buffer &b) {
    const size_t bytes = size_t(show.width) * size_t(show.height) * 4;
    const int fd = memfd_create("zimzam-picture", MFD_CLOEXEC);
    if (fd < 0) return false;
    void *memory = ftruncate(fd, off_t(bytes)) == 0 ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                                                     : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool *pool = wl_shm_create_pool(show.shm, fd, int32_t(bytes));
    b.buffer = wl_shm_pool_create_buffer(pool, 0, show.width, show.height, show.width * 4, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    b.pixels = static_cast<uint32_t *>(memory);
    b.bytes = bytes;
    b.busy = false;
    b.owesWhole = true;
    wl_buffer_add_listener(b.buffer, &bufferListener, &b);
    return true;
}

// Waits until the compositor's events for our queue come or the time is up; false then.
bool awaitEvents(HostWaylandShow &show, uint32_t until) {
    // A connection the compositor broke keeps its events: never wait on it.
    while (wl_display_prepare_read_queue(show.display, show.queue) != 0)
        if (wl_display_dispatch_queue_pending(show.display, show.queue) < 0) return false;
    wl_display_flush(show.display);
    const int32_t left = int32_t(until - SDL_GetTicks());
    pollfd ready = {wl_display_get_fd(show.display), POLLIN, 0};
    if (left <= 0 || poll(&ready, 1, left) <= 0) {
        wl_display_cancel_read(show.display);
        return false;
    }
    if (wl_display_read_events(show.display) < 0) return false;
    return wl_display_dispatch_queue_pending(show.display, show.queue) >= 0;
}

// A buffer the compositor no longer reads (made when there is room for one more), waiting a
// little for one to come back when it holds them all; null when none does.
Buffer *freeBufferOf(HostWaylandShow &show) {
    auto find = [&]() -> Buffer * {
        wl_display_dispatch_queue_pending(show.display, show.queue);
        for (Buffer &b : show.buffers)
            if (b.buffer && !b.busy) return &b;
        for (Buffer &b : show.buffers)
            if (!b.buffer) return makeBuffer(show, b) ? &b : nullptr;
        return nullptr;
    };
    Buffer *b = find();
    if (!b && !show.starved) {
        const uint32_t until = SDL_GetTicks() + kReleaseWaitMs;
        while (!b && awaitEvents(show, until)) b = find();
    }
    show.starved = b == nullptr;
    return b;
}

HostWaylandShow *startShow(HostWindow *window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window->sdl, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    auto *show = new HostWaylandShow;
    show->display = info.info.wl.display;
    show->surface = info.info.wl.surface;
    show->queue = wl_display_create_queue(show->display);
    show->shm = static_cast<wl_shm *>(hostWaylandBind(show->display, show->queue, &wl_shm_interface, 1));
    if (!show->shm) {
        wl_event_queue_destroy(show->queue);
        delete show;
        return nullptr;
    }
    return show;
}

// The window's show, started on first use; null where it cannot work.
HostWaylandShow *showFor(HostWindow *window) {
    if (!window->waylandShowTried) {
        window->waylandShowTried = true;
        window->waylandShow = startShow(window);
    }
    return window->waylandShow;
}

// Marks a rectangle of the surface (buffer pixels) changed; a compositor too old to be told
// in buffer pixels is told that all of it changed.
void damage(HostWaylandShow &show, int x, int y, int width, int height) {
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy *>(show.surface)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
        wl_surface_damage_buffer(show.surface, x, y, width, height);
    else
        wl_surface_damage(show.surface, 0, 0, INT32_MAX, INT32_MAX);
}

// Clears what lies around the picture (`to`) in a buffer: the border of a window at a
// fractional scale, the bars of full screen. The picture's own part is drawn over anyway.
void clearAround(HostWaylandShow &show, Buffer &b, const SDL_Rect &to) {
    for (int y = 0; y < show.height; y++) {
        uint32_t *row = b.pixels + size_t(y) * size_t(show.width);
        if (y < to.y || y >= to.y + to.h) {
            std::fill(row, row + show.width, 0u);
            continue;
        }
        std::fill(row, row + to.x, 0u);
        std::fill(row + to.x + to.w, row + show.width, 0u);
    }
}

// Scales a changed part of the picture into a buffer where the picture lies (`to`).
void scaleInto(HostWaylandShow &show, Buffer &b, const SDL_Rect &to, const HostScaleRect &changed) {
    HostPictureCopy &copy = show.copy;
    const HostScaleRect shown = copy.scaler.reach(changed);
    if (shown.width <= 0 || shown.height <= 0) return;
    copy.scaler.scale(copy.pixels.data(), b.pixels + size_t(to.y) * size_t(show.width) + size_t(to.x), show.width,
                      shown);
}

}  // namespace

bool hostWaylandSendScaledPicture(HostGLContext *context, const SDL_Rect &to, int drawableWidth, int drawableHeight,
                                  bool smooth, const HostRect *parts, int partCount, bool barsDue) {
    HostWindow *window = context->drawable;
    const HostPicture &p = context->picture;
    HostWaylandShow *show = window ? showFor(window) : nullptr;
    if (!show || to.w <= 0 || to.h <= 0 || p.width <= 0 || p.height <= 0 || to.x < 0 || to.y < 0 ||
        to.x + to.w > drawableWidth || to.y + to.h > drawableHeight)
        return false;
    if (show->width != drawableWidth || show->height != drawableHeight) {
        freeBuffers(*show);
        show->width = drawableWidth;
        show->height = drawableHeight;
    }
    HostPictureCopy &copy = show->copy;
    copy.scaler.plan(p.width, p.height, to.w, to.h, smooth);
    Buffer *b = freeBufferOf(*show);
    if (!b) {
        // Nothing to draw in this time: the next frame shown is read and shown whole.
        copy.whole = false;
        return true;
    }
    // A whole frame is shown whole; otherwise only its parts are marked changed, even when
    // this buffer missed so much that all of it is drawn again.
    const bool wholeFrame = barsDue || !parts || !copy.whole;
    const bool redraw = wholeFrame || b->owesWhole;
    const HostScaleRect all = {0, 0, p.width, p.height};
    if (redraw) clearAround(*show, *b, to);
    else
        for (const HostScaleRect &r : b->owed) scaleInto(*show, *b, to, r);
    hostReadChangedParts(copy, p, parts, partCount, wholeFrame, [&](const HostScaleRect &changed) {
        if (wholeFrame) return;
        if (!redraw) scaleInto(*show, *b, to, changed);
        const HostScaleRect shown = copy.scaler.reach(changed);
        if (shown.width > 0 && shown.height > 0) damage(*show, to.x + shown.x, to.y + shown.y, shown.width, shown.height);
        for (Buffer &other : show->buffers) {
            if (&other == b || !other.buffer || other.owesWhole) continue;
            if (other.owed.size() < kMostOwed)
                other.owed.push_back(changed);
            else
                other.owesWhole = true;
        }
    });
    if (redraw) scaleInto(*show, *b, to, all);
    if (wholeFrame) {
        damage(*show, 0, 0, show->width, show->height);
        for (Buffer &other : show->buffers) other.owesWhole = &other != b;
    }
    b->owesWhole = false;
    b->owed.clear();
    b->busy = true;
    wl_surface_attach(show->surface, b->buffer, 0, 0);
    wl_surface_commit(show->surface);
    wl_display_flush(show->display);
    return true;
}

void hostWaylandForgetScaledPicture(HostWindow *window) {
    HostWaylandShow *show = window->waylandShow;
    window->waylandShow = nullptr;
    window->waylandShowTried = false;
    if (!show) return;
    freeBuffers(*show);
    wl_proxy_destroy(reinterpret_cast<wl_proxy *>(show->shm));
    wl_event_queue_destroy(show->queue);
    delete show;
}

#else

bool hostWaylandSendScaledPicture(HostGLContext *, const SDL_Rect &, int, int, bool, const HostRect *, int, bool) {
    return false;
}

void hostWaylandForgetScaledPicture(HostWindow *) {}

#endif
