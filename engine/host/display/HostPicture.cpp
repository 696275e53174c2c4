// The off-screen picture full screen draws into, and presenting it scaled up to fill the
// display. The picture keeps its pixels between frames, so a frame that changed a little
// redraws only that part; only the part of the display that shows it is then scaled and
// sent to the X server.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "HostVideo.h"
#include "HostVideoInternal.h"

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

// A window shows the picture scaled by a whole number, every picture pixel a square of the
// same colour: no blending is wanted, and none is cheaper. Full screen is scaled smoothly.
bool sharp(const HostWindow *window) {
    return !window->fullScreenSurface;
}

// The part of the drawable (bottom-left origin) that shows a changed rectangle of the
// picture. Scaled up smoothly, each drawable pixel blends the two nearest picture pixels,
// so a picture pixel reaches a little beyond its own square: one pixel of margin covers that.
SDL_Rect partOnDisplay(const HostPicture &p, const SDL_Rect &to, int drawableHeight, const HostRect &changed,
                       bool sharp) {
    const int bottom = drawableHeight - (to.y + to.h);
    const double sx = double(to.w) / p.width, sy = double(to.h) / p.height;
    const int margin = sharp ? 0 : 1;
    const int left = int(std::floor((changed.x - margin) * sx));
    const int right = int(std::ceil((changed.x + changed.width + margin) * sx));
    const int low = int(std::floor((changed.y - margin) * sy));
    const int high = int(std::ceil((changed.y + changed.height + margin) * sy));
    const int x0 = std::max(left, 0), x1 = std::min(right, to.w);
    const int y0 = std::max(low, 0), y1 = std::min(high, to.h);
    return {to.x + x0, bottom + y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

bool hostMakePicture(HostGLContext *context, int width, int height) {
    HostPicture &p = context->picture;
    if ((p.framebuffer || p.inBackBuffer) && p.width == width && p.height == height) return true;
    // Where the processor scales the picture up, the picture is the bottom-left corner of
    // the surface's own back buffer, which is never swapped: software OpenGL draws there
    // markedly faster than into a framebuffer object.
    p.width = width;
    p.height = height;
    p.inBackBuffer = false;
    if (context->drawable) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(context->drawable->sdl, &dw, &dh);
        const SDL_Rect to = hostFitPicture(context);
        p.inBackBuffer = dw >= width && dh >= height && hostCanSendScaled(context->drawable, to.w, to.h);
        if (p.inBackBuffer) return true;
    }

    const FramebufferCalls *gl = framebufferCalls();
    if (!gl) return false;
    if (!p.framebuffer) {
        gl->genFramebuffers(1, &p.framebuffer);
        gl->genRenderbuffers(1, &p.colourBuffer);
    }
    // The layout the picture is read back in, so reading it is a plain copy. Its alpha is
    // made one here and never written (hostBindPicture), so blending that reads the
    // destination's alpha behaves as in the window's own frame, which has none.
    gl->bindRenderbuffer(GL_RENDERBUFFER, p.colourBuffer);
    gl->renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
    gl->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, p.colourBuffer);
    bool ok = gl->checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        GLfloat clearColour[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    }
    gl->bindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void hostBindPicture(HostGLContext *context) {
    const HostPicture &p = context->picture;
    if (!p.framebuffer) return;
    const FramebufferCalls *gl = framebufferCalls();
    const bool bound = p.active && context->drawable && !p.inBackBuffer;
    gl->bindFramebuffer(GL_FRAMEBUFFER, bound ? p.framebuffer : 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, bound ? GL_FALSE : GL_TRUE);
}

SDL_Rect hostFitRect(int drawableWidth, int drawableHeight, int pictureWidth, int pictureHeight, bool sharp) {
    if (drawableWidth <= 0 || drawableHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return {0, 0, pictureWidth, pictureHeight};
    double scale = std::min(static_cast<double>(drawableWidth) / pictureWidth,
                            static_cast<double>(drawableHeight) / pictureHeight);
    if (sharp && scale >= 1) scale = std::floor(scale);
    int w = static_cast<int>(std::lround(pictureWidth * scale));
    int h = static_cast<int>(std::lround(pictureHeight * scale));
    return {(drawableWidth - w) / 2, (drawableHeight - h) / 2, w, h};
}

SDL_Rect hostFitPicture(HostGLContext *context) {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(context->drawable->sdl, &dw, &dh);
    const HostPicture &p = context->picture;
    return hostFitRect(dw, dh, p.width, p.height, sharp(context->drawable));
}

bool hostShowScaled(HostGLContext *context, int width, int height) {
    HostWindow *window = context->drawable;
    if (!window) return false;
    window->shownWidth = width;
    window->shownHeight = height;
    // Shown first, and again whenever its buffer changes size (a new scale learnt).
    hostFitWindowToWholePixels(window);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window->sdl, &w, &h);
    window->bufferWidth = w;
    window->bufferHeight = h;
    if (w == width && h == height) {
        if (context->picture.active) {
            context->picture.active = false;
            window->gameWidth = window->gameHeight = 0;
            hostBindPicture(context);
        }
        return true;
    }
    if (!hostMakePicture(context, width, height)) return false;
    window->gameWidth = width;
    window->gameHeight = height;
    context->picture.active = true;
    context->picture.onDisplay = hostFitPicture(context);
    context->picture.barsShownAt = -1;
    hostBindPicture(context);
    return true;
}

namespace {

// Clears the parts of the drawable around the picture, if any.
void clearBars(int dw, int dh, const SDL_Rect &to) {
    const int bottom = dh - (to.y + to.h);
    const SDL_Rect bars[4] = {{0, 0, to.x, dh},
                              {to.x + to.w, 0, dw - to.x - to.w, dh},
                              {to.x, 0, to.w, bottom},
                              {to.x, bottom + to.h, to.w, dh - bottom - to.h}};
    GLfloat clearColour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    for (const SDL_Rect &bar : bars) {
        if (bar.w <= 0 || bar.h <= 0) continue;
        glScissor(bar.x, bar.y, bar.w, bar.h);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
}

}  // namespace

void hostPresentPicture(HostGLContext *context, const HostRect *parts, int partCount) {
    const FramebufferCalls *gl = framebufferCalls();
    HostPicture &p = context->picture;
    HostWindow *window = context->drawable;
    SDL_Window *drawable = window->sdl;
    SDL_Rect to = hostFitPicture(context);
    p.onDisplay = to;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(drawable, &dw, &dh);
    if (hostSendScaledPicture(context, to, dw, dh, !sharp(window), parts, partCount,
                              p.barsShownAt != hostExposureCount())) {
        p.barsShownAt = hostExposureCount();
        return;
    }
    // A picture in the back buffer's corner cannot be scaled onto the same buffer; it
    // could be sent before, so this frame alone is lost.
    if (p.inBackBuffer) return;

    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint scissorBox[4];
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    gl->bindFramebuffer(GL_READ_FRAMEBUFFER, p.framebuffer);
    gl->bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // OpenGL counts rows from the bottom; the rectangle's y is from the top.
    const int bottom = dh - (to.y + to.h);
    const GLenum filter = sharp(window) ? GL_NEAREST : GL_LINEAR;
    auto copyPicture = [&] {
        gl->blitFramebuffer(0, 0, p.width, p.height, to.x, bottom, to.x + to.w, bottom + to.h, GL_COLOR_BUFFER_BIT,
                            filter);
    };
    const bool inParts = hostCanShowParts(window);
    bool shown = parts != nullptr && inParts;
    if (shown) {
        // The whole picture is copied as always, but only inside each part: every pixel
        // there is sampled exactly as a whole copy samples it.
        glEnable(GL_SCISSOR_TEST);
        for (int i = 0; i < partCount && shown; i++) {
            const SDL_Rect part = partOnDisplay(p, to, dh, parts[i], sharp(window));
            if (part.w <= 0 || part.h <= 0) continue;
            glScissor(part.x, part.y, part.w, part.h);
            copyPicture();
            shown = hostShowPart(drawable, part);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    if (!shown) {
        // The back buffer is never swapped where parts can be shown, so the bars around the
        // picture stay drawn and on screen until the surface is uncovered: only the picture
        // is scaled and sent again.
        const bool barsDue = !inParts || p.barsShownAt != hostExposureCount();
        if (barsDue) clearBars(dw, dh, to);
        copyPicture();
        if (!inParts) {
            SDL_GL_SwapWindow(drawable);
        } else if (barsDue) {
            hostShowPart(drawable, {0, 0, dw, dh});
            p.barsShownAt = hostExposureCount();
        } else {
            hostShowPart(drawable, {to.x, bottom, to.w, to.h});
        }
    }
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
}
