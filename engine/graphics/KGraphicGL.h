// OpenGL for the graphics files, with the rectangle-texture target under the name the
// engine uses for it.
#pragma once

#include <GL/gl.h>

#ifndef GL_TEXTURE_RECTANGLE_EXT
#define GL_TEXTURE_RECTANGLE_EXT 0x84F5
#endif
