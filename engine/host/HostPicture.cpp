// The off-screen picture each context draws into, and presenting it. The picture keeps
// its pixels between frames (a window's back buffer need not), so a frame that changed a
// little redraws only that part; the X server is then sent only that part too, through
// GLX_MESA_copy_sub_buffer. On software OpenGL that is most of a frame's cost saved.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "HostVideo.h"
#include "HostVideoInternal.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace {

// Framebuffer entry points, looked up once a context exists.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
};

template <typename T>
void lookUp(T &call, const char *name) {
    call = reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
    if (!call) call = reinterpret_cast<T>(SDL_GL_GetProcAddress((std::string(name) + "EXT").c_str()));
}

const FramebufferCalls *framebufferCalls() {
    static FramebufferCalls calls;
    static bool looked = false;
    if (!looked) {
        looked = true;
        lookUp(calls.genFramebuffers, "glGenFramebuffers");
        lookUp(calls.bindFramebuffer, "glBindFramebuffer");
        lookUp(calls.genRenderbuffers, "glGenRenderbuffers");
        lookUp(calls.bindRenderbuffer, "glBindRenderbuffer");
        lookUp(calls.renderbufferStorage, "glRenderbufferStorage");
        lookUp(calls.framebufferRenderbuffer, "glFramebufferRenderbuffer");
        lookUp(calls.checkFramebufferStatus, "glCheckFramebufferStatus");
        lookUp(calls.blitFramebuffer, "glBlitFramebuffer");
    }
    bool complete = calls.genFramebuffers && calls.bindFramebuffer && calls.genRenderbuffers &&
                    calls.bindRenderbuffer && calls.renderbufferStorage && calls.framebufferRenderbuffer &&
                    calls.checkFramebufferStatus && calls.blitFramebuffer;
    return complete ? &calls : nullptr;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Copies a rectangle of the back buffer onto the window, leaving the rest of it as it is.
typedef void (*CopySubBufferCall)(Display *, unsigned long drawable, int x, int y, int width, int height);
typedef const char *(*QueryExtensionsCall)(Display *, int screen);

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
#endif

// Puts a rectangle of the back buffer (bottom-left origin) on the drawable; false when only
// a whole swap can show anything.
bool showPart(SDL_Window *drawable, const SDL_Rect &part) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(drawable, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    CopySubBufferCall copy = copySubBufferCall(info.info.x11.display);
    if (!copy) return false;
    copy(info.info.x11.display, info.info.x11.window, part.x, part.y, part.w, part.h);
    return true;
#else
    (void)drawable, (void)part;
    return false;
#endif
}

// The part of the drawable (bottom-left origin) that shows a changed rectangle of the
// picture. Scaled up, each drawable pixel blends the two nearest picture pixels, so a
// picture pixel reaches a little beyond its own square: one pixel of margin covers that.
SDL_Rect partOnDrawable(const HostPicture &p, const SDL_Rect &to, int drawableHeight, const HostRect &changed) {
    if (!p.scaled) return {changed.x, changed.y, changed.width, changed.height};
    const int bottom = drawableHeight - (to.y + to.h);
    const double sx = double(to.w) / p.width, sy = double(to.h) / p.height;
    const int left = int(std::floor((changed.x - 1) * sx)), right = int(std::ceil((changed.x + changed.width + 1) * sx));
    const int low = int(std::floor((changed.y - 1) * sy)), high = int(std::ceil((changed.y + changed.height + 1) * sy));
    const int x0 = std::max(left, 0), x1 = std::min(right, to.w);
    const int y0 = std::max(low, 0), y1 = std::min(high, to.h);
    return {to.x + x0, bottom + y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

bool hostMakePicture(HostGLContext *context, int width, int height, bool scaled) {
    const FramebufferCalls *gl = framebufferCalls();
    if (!gl) return false;
    HostPicture &p = context->picture;
    p.scaled = scaled;
    if (p.framebuffer && p.width == width && p.height == height) return true;
    if (!p.framebuffer) {
        gl->genFramebuffers(1, &p.framebuffer);
        gl->genRenderbuffers(1, &p.colourBuffer);
    }
    // No alpha channel, like the window's own frame, so blending behaves the same.
    gl->bindRenderbuffer(GL_RENDERBUFFER, p.colourBuffer);
    gl->renderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
    gl->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, p.colourBuffer);
    bool ok = gl->checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl->bindFramebuffer(GL_FRAMEBUFFER, 0);
    p.width = width;
    p.height = height;
    return ok;
}

void hostBindPicture(HostGLContext *context) {
    const HostPicture &p = context->picture;
    if (!p.framebuffer) return;
    const FramebufferCalls *gl = framebufferCalls();
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.active && !p.straight && context->drawable ? p.framebuffer : 0);
}

void hostDrawStraightIntoWindow() {
    HostGLContext *context = hostCurrentContext();
    if (!context || context->picture.scaled || context->picture.straight) return;
    context->picture.straight = true;
    hostBindPicture(context);
}

SDL_Rect hostFitPicture(HostGLContext *context) {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(context->drawable->sdl, &dw, &dh);
    const HostPicture &p = context->picture;
    if (!p.scaled) return {0, dh - p.height, p.width, p.height};
    if (dw <= 0 || dh <= 0 || p.width <= 0 || p.height <= 0) return {0, 0, p.width, p.height};
    double scale = std::min(static_cast<double>(dw) / p.width, static_cast<double>(dh) / p.height);
    int w = static_cast<int>(std::lround(p.width * scale));
    int h = static_cast<int>(std::lround(p.height * scale));
    return {(dw - w) / 2, (dh - h) / 2, w, h};
}

void hostPresentPicture(HostGLContext *context, const HostRect *changed) {
    const FramebufferCalls *gl = framebufferCalls();
    HostPicture &p = context->picture;
    if (p.straight) {
        SDL_GL_SwapWindow(context->drawable->sdl);
        p.straight = false;
        hostBindPicture(context);
        return;
    }
    SDL_Rect to = hostFitPicture(context);
    p.onDisplay = to;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(context->drawable->sdl, &dw, &dh);
    SDL_Window *drawable = context->drawable->sdl;

    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint scissorBox[4];
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    gl->bindFramebuffer(GL_READ_FRAMEBUFFER, p.framebuffer);
    gl->bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // OpenGL counts rows from the bottom; the rectangle's y is from the top.
    const int bottom = dh - (to.y + to.h);
    const GLenum filter = p.scaled ? GL_LINEAR : GL_NEAREST;
    bool shown = false;
    if (changed) {
        // The whole picture is copied as always, but only inside the part: every pixel
        // there is sampled exactly as a whole copy samples it.
        const SDL_Rect part = partOnDrawable(p, to, dh, *changed);
        if (part.w <= 0 || part.h <= 0) {
            shown = true;
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(part.x, part.y, part.w, part.h);
            gl->blitFramebuffer(0, 0, p.width, p.height, to.x, bottom, to.x + to.w, bottom + to.h,
                                GL_COLOR_BUFFER_BIT, filter);
            shown = showPart(drawable, part);
        }
    }
    if (!shown) {
        glDisable(GL_SCISSOR_TEST);
        if (p.scaled) {
            GLfloat clearColour[4];
            glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
        }
        gl->blitFramebuffer(0, 0, p.width, p.height, to.x, bottom, to.x + to.w, bottom + to.h, GL_COLOR_BUFFER_BIT,
                            filter);
        SDL_GL_SwapWindow(drawable);
    }
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
}
