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

// The part of the drawable (bottom-left origin) that shows a changed rectangle of the
// picture. Scaled up, each drawable pixel blends the two nearest picture pixels, so a
// picture pixel reaches a little beyond its own square: one pixel of margin covers that.
SDL_Rect partOnDisplay(const HostPicture &p, const SDL_Rect &to, int drawableHeight, const HostRect &changed) {
    const int bottom = drawableHeight - (to.y + to.h);
    const double sx = double(to.w) / p.width, sy = double(to.h) / p.height;
    const int left = int(std::floor((changed.x - 1) * sx)), right = int(std::ceil((changed.x + changed.width + 1) * sx));
    const int low = int(std::floor((changed.y - 1) * sy)), high = int(std::ceil((changed.y + changed.height + 1) * sy));
    const int x0 = std::max(left, 0), x1 = std::min(right, to.w);
    const int y0 = std::max(low, 0), y1 = std::min(high, to.h);
    return {to.x + x0, bottom + y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

bool hostMakePicture(HostGLContext *context, int width, int height) {
    const FramebufferCalls *gl = framebufferCalls();
    if (!gl) return false;
    HostPicture &p = context->picture;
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
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.active && context->drawable ? p.framebuffer : 0);
}

SDL_Rect hostFitPicture(HostGLContext *context) {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(context->drawable->sdl, &dw, &dh);
    const HostPicture &p = context->picture;
    if (dw <= 0 || dh <= 0 || p.width <= 0 || p.height <= 0) return {0, 0, p.width, p.height};
    double scale = std::min(static_cast<double>(dw) / p.width, static_cast<double>(dh) / p.height);
    int w = static_cast<int>(std::lround(p.width * scale));
    int h = static_cast<int>(std::lround(p.height * scale));
    return {(dw - w) / 2, (dh - h) / 2, w, h};
}

void hostPresentPicture(HostGLContext *context, const HostRect *parts, int partCount) {
    const FramebufferCalls *gl = framebufferCalls();
    HostPicture &p = context->picture;
    SDL_Window *drawable = context->drawable->sdl;
    SDL_Rect to = hostFitPicture(context);
    p.onDisplay = to;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(drawable, &dw, &dh);

    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint scissorBox[4];
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    gl->bindFramebuffer(GL_READ_FRAMEBUFFER, p.framebuffer);
    gl->bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // OpenGL counts rows from the bottom; the rectangle's y is from the top.
    const int bottom = dh - (to.y + to.h);
    auto copyPicture = [&] {
        gl->blitFramebuffer(0, 0, p.width, p.height, to.x, bottom, to.x + to.w, bottom + to.h, GL_COLOR_BUFFER_BIT,
                            GL_LINEAR);
    };
    bool shown = parts != nullptr;
    if (shown) {
        // The whole picture is copied as always, but only inside each part: every pixel
        // there is sampled exactly as a whole copy samples it.
        glEnable(GL_SCISSOR_TEST);
        for (int i = 0; i < partCount && shown; i++) {
            const SDL_Rect part = partOnDisplay(p, to, dh, parts[i]);
            if (part.w <= 0 || part.h <= 0) continue;
            glScissor(part.x, part.y, part.w, part.h);
            copyPicture();
            shown = hostShowPart(drawable, part);
        }
    }
    if (!shown) {
        glDisable(GL_SCISSOR_TEST);
        GLfloat clearColour[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
        copyPicture();
        SDL_GL_SwapWindow(drawable);
    }
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
    gl->bindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
}
