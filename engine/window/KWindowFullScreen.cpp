// Switching between the window and full screen, and making the full-screen context with
// its refresh-rate search.
#include "HostFullScreen.h"
#include "HostVideo.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"

// A context is made when its side is first shown and then kept; leaving a side only detaches its
// drawable.
void KWindow::toggleFullScreen(bool fullscreen) {
    // What is drawn belongs to the context being left; the next frame is shown whole.
    KGraphic::touchFrame();
    if (_fullscreen == fullscreen) return;
    _fullscreen = fullscreen;
    if (fullscreen) {
        // The window stays open behind the full-screen picture.
        if (_openGLContextWindow) hostSetDrawable(_openGLContextWindow, nullptr);
        // Only while no full-screen context exists does a switch fade the display and search for a
        // refresh rate; later ones show the kept context at the stored frequency.
        if (!_openGLContextFullScreen)
            SwitchToResolution(_windowWidth, _windowHeight, _windowDepth);
        else
            hostSetFullScreen(_openGLContextFullScreen, _windowWidth, _windowHeight, _aglFSFrequency);
        _activeGLContext = _openGLContextFullScreen;
        hostMakeCurrent(_activeGLContext);
        hostUpdateContext(_activeGLContext);
    } else {
        if (_openGLContextFullScreen) hostSetDrawable(_openGLContextFullScreen, nullptr);
        if (!_openGLContextWindow) createGameWindow(_windowWidth, _windowHeight, _windowDepth, true, _windowName);
        _activeGLContext = _openGLContextWindow;
        hostMakeCurrent(_activeGLContext);
        hostUpdateContext(_activeGLContext);
        if (_hwnd) {
            hostBringToFront(_hwnd);
            hostSetDrawable(_openGLContextWindow, _hwnd);
        }
    }
}

// The parameters are copies, so passing their addresses to the setup cannot change the caller's
// values. The fade comes first, so the mode changes while the screen is dark, and both ways out
// bring the light back.
bool KWindow::SwitchToResolution(short width, short height, short depth) {
    KGraphic::touchFrame();
    fadeDisplayOut();
    _openGLContextFullScreen = SetupAGLFullScreen(hostMainDisplay(), &depth, &width, &height);
    if (!_openGLContextFullScreen) {
        // Never leave the player in front of a dark screen.
        fadeToIntensity(1.0f);
        return false;
    }
    _activeGLContext = _openGLContextFullScreen;
    KGraphic::setScreenSize(width, height, depth);
    // The new context is current by now, since SetupAGLFullScreen returns one only after
    // hostMakeCurrent succeeded.
    detectCaps();
    fadeToIntensity(1.0f);
    return true;
}

// toggleFullScreen reads the frequency back when it shows the kept context again; 0 leaves the
// rate to the display.
static void recordMode(short width, short height, short frequency) {
    KWindow::_aglFSWidth = width;
    KWindow::_aglFSHeight = height;
    KWindow::_aglFSFrequency = frequency;
}

HostGLContext *KWindow::SetupAGLFullScreen(HostDisplay *device, short *depth, short *width, short *height) {
    if (!hostOpenGLPresent()) {
        KMiscTools::messageBox("OpenGL not installed", "openGL error");
        return nullptr;
    }
    HostWindow *surface = hostCreateFullScreenSurface(device, *depth, _use3D);
    if (!surface) {
        KMiscTools::messageBox("Could not find valid pixel format", "openGL error");
        return nullptr;
    }
    // The window's context goes in so that both share textures; it is null if no window context
    // exists yet.
    HostGLContext *context = hostCreateGLContext(surface, _openGLContextWindow);
    if (!context) {
        hostDestroyWindow(surface);
        KMiscTools::messageBox("Could not create context", "openGL");
        return nullptr;
    }

    // The highest rate from 75 Hz down, else the lowest above 75 Hz, else the display's choice.
    int rate = 75;
    while (rate >= 0 && !hostSetFullScreen(context, *width, *height, rate)) rate--;
    // The search down ends at 0 or -1 when no real rate was accepted. A display that takes only 85
    // Hz fails from 75 down, then climbs from 75 and stops at 85.
    if (rate <= 0) {
        rate = 75;
        while (rate <= 199 && !hostSetFullScreen(context, *width, *height, rate)) rate++;
        if (rate <= 199) {
            recordMode(*width, *height, static_cast<short>(rate));
        } else {
            // Reached with rate at 200, after 75 to 199 were all refused.
            hostSetFullScreen(context, *width, *height, 0);
            recordMode(*width, *height, 0);
        }
    }

    if (!hostMakeCurrent(context)) {
        KMiscTools::messageBox("SetCurrentContext failed", "openGL error");
        hostSetDrawable(context, nullptr);
        hostDestroyGLContext(context);
        return nullptr;
    }
    return context;
}
