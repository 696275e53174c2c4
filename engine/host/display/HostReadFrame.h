// Reading back what the game drew, wherever its frame lives: the window's back buffer, or
// the off-screen picture that full screen scales onto the display.
#pragma once

#include <cstdint>

struct HostGLContext;

// Reads the width x height picture the context draws into as RGBA, four bytes a pixel,
// top row first. Call it after the frame's drawing has been sent (glFlush). False, with
// rgba left undefined, when there is no context or OpenGL refuses the read.
bool hostReadFrame(HostGLContext *context, int width, int height, uint8_t *rgba);
