// What the host's video, full-screen, gamma and input services share: the SDL objects
// behind the engine's opaque window and context references. Host files only.
#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

#include <vector>

struct HostWindow {
    SDL_Window *sdl;
    bool fullScreenSurface;  // the surface that shows the game full screen
};

// Every context draws into an off-screen picture of the game's size that keeps its pixels
// from frame to frame, so a frame may redraw and show only what changed. Each swap copies it
// onto the drawable: one to one in a window; in full screen scaled up with its aspect kept
// and black bars around it.
struct HostPicture {
    bool active = false;
    bool scaled = false;  // shown full screen, scaled up
    // This frame is drawn straight into the window's back buffer: turned and scaled copies
    // land on slightly different pixels in an off-screen picture than in a window.
    bool straight = false;
    GLuint framebuffer = 0;
    GLuint colourBuffer = 0;
    int width = 0, height = 0;
    SDL_Rect onDisplay = {0, 0, 0, 0};  // where the last swap put it, in surface pixels
};

struct HostGLContext {
    SDL_GLContext gl;
    HostWindow *home;      // the window it was created for
    HostWindow *drawable;  // the window it draws into now; null when detached
    HostPicture picture;
};

// Every window the host has made and not yet destroyed.
std::vector<HostWindow *> &hostLiveWindows();
// The context made current last (null: none).
HostGLContext *hostCurrentContext();

// Sets the pixel-format attributes every context of the game is made with.
void hostSetPixelFormat(int depth, bool depthBuffer);

// The off-screen picture (HostPicture.cpp). Making one needs its context current.
bool hostMakePicture(HostGLContext *context, int width, int height, bool scaled);
// Binds the context's picture for drawing and reading when it has an active one.
void hostBindPicture(HostGLContext *context);
// Where the scaled picture lands on the full-screen surface: as large as fits, centred.
SDL_Rect hostFitPicture(HostGLContext *context);
void hostPresentPicture(HostGLContext *context, const struct HostRect *changed);

void hostReleaseFullScreen(HostGLContext *context);
