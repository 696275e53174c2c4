// One picture held as an OpenGL texture, loaded from a TGA or BMP file and drawn with
// blits; plus the screen-wide drawing state (screen size, world view, clear colour).
#pragma once

#include <cstdint>

class KGraphic {
public:
    KGraphic();
    ~KGraphic();

    bool loadPicture(const char *path, bool alpha, bool exact);
    void freePicture();
    float getWidth();
    float getHeight();
    void zum_glBindTexture();
    void setTextureQuality(bool linear);
    void setAlphaMode(bool alpha);

    void blitRect(float x1, float y1, float x2, float y2, short destX, short destY,
                  bool flipX = false, bool flipY = false);
    void blitAlphaRect(float x1, float y1, float x2, float y2, short destX, short destY,
                       bool flipX = false, bool flipY = false);
    void blitAlphaRectFx(float x1, float y1, float x2, float y2, short destX, short destY,
                         float angle, float zoom, float alpha, bool flipX = false, bool flipY = false);
    void GenericBlit(float x1, float y1, float x2, float y2, short destX, short top, bool flipX, bool flipY);

    static void setScreenSize(short width, short height, short depth);
    static void setClearColor(float r, float g, float b, float a);
    static void setWorldView(float x, float y, float angle, float zoom, bool clear);
    static void setDefaultWorldView();
    static void setGraphicQuality(bool linear);
    static void drawRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a);

    static short screenWidth, screenHeight, screenDepth;
    static int32_t videoMemory;
    static bool _graphicQuality;
    static int32_t _oldBindedText;
};
