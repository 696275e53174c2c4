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

// Full screen draws into an off-screen 640 x 480 (or whatever size) picture that each swap
// scales onto the display with its aspect kept and black bars around it.
struct HostScaledPicture {
    bool active = false;
    GLuint framebuffer = 0;
    GLuint colourBuffer = 0;
    int width = 0, height = 0;
    SDL_Rect onDisplay = {0, 0, 0, 0};  // where the last swap put it, in surface pixels
};

struct HostGLContext {
    SDL_GLContext gl;
    HostWindow *home;      // the window it was created for
    HostWindow *drawable;  // the window it draws into now; null when detached
    HostScaledPicture picture;
};

// Every window the host has made and not yet destroyed.
std::vector<HostWindow *> &hostLiveWindows();
// The context made current last (null: none).
HostGLContext *hostCurrentContext();

// Sets the pixel-format attributes every context of the game is made with.
void hostSetPixelFormat(int depth, bool depthBuffer);

// Scaled picture operations (HostFullScreen.cpp).
void hostBindScaledPicture(HostGLContext *context);
void hostPresentScaledPicture(HostGLContext *context);
void hostReleaseFullScreen(HostGLContext *context);
