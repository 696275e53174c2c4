// One picture held as an OpenGL texture, loaded from a TGA or BMP file and drawn with
// blits; plus the screen-wide drawing state (screen size, world view, clear colour).
#pragma once

#include <cstdint>

class KGraphic {
public:
    KGraphic();
    ~KGraphic();
    // A picture owns its texture: copies would free it twice.
    KGraphic(const KGraphic &) = delete;
    KGraphic &operator=(const KGraphic &) = delete;

    bool loadPicture(const char *path, bool alpha, bool exact);
    // A picture made in memory: width x height RGBA pixels, top row first.
    bool loadPixels(const uint8_t *rgba, int width, int height, bool alpha, bool exact);
    // A line of white, outlined text pixelHeight tall, centred in maxWidth and cut with an
    // ellipsis when longer: words for grown-ups (a child's name). False for empty text.
    bool loadText(const char *text, int pixelHeight, int maxWidth);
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

    // The steps of a load: decode the file into the offscreen image, turn that into the
    // intermediate image (a 32-bit TGA in memory, rows from the bottom), then the texture.
    unsigned char *LoadGeneric(char *path);
    bool LoadQuicktimeBitmap(char *path);
    bool CreateBitmap(short width, short height);
    void QTDeleteBitmap();

    static void setScreenSize(short width, short height, short depth);
    static void setClearColor(float r, float g, float b, float a);
    static void setWorldView(float x, float y, float angle, float zoom, bool clear);
    static void setDefaultWorldView();
    static void setGraphicQuality(bool linear);
    static void drawRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
    // Blits are gathered and drawn together; this draws what is waiting. The flip and every
    // read-back of the frame (glReadPixels) must come after it.
    static void flushBlits();
    // What a frame changed, to be shown: nothing, everything, or a few rectangles (in
    // OpenGL's pixels: x, y name a rectangle's bottom-left corner).
    struct FrameChange {
        static constexpr int kMostParts = 4;
        struct Part {
            int x, y, width, height;
        };
        bool shown;
        bool whole;
        int partCount;
        Part parts[kMostParts];
    };
    // Ends a frame: draws what is waiting and says what must be shown. A frame that starts
    // with a whole-screen opaque copy and is made of copies alone is compared with the one
    // on screen: the same copies need not be drawn or shown at all; where the frame's
    // pixels are kept from the last frame (keptPixels), only the rectangles around the
    // copies that differ are drawn and shown. drawnOver: something will be drawn over the
    // frame before it is shown (it is then shown whole, and the next frame drawn whole).
    // showWhole: what the screen showed may be gone; the frame is shown whole.
    static FrameChange endFrame(bool drawnOver, bool keptPixels, bool showWhole = false);
    // Something other than the gathered copies changes this frame: draws them first, and
    // the frame will be shown.
    static void touchFrame();

    static short screenWidth, screenHeight, screenDepth;
    static int32_t videoMemory;
    static bool _graphicQuality;
    static int32_t _oldBindedText;

    // Larger pictures are refused before any pixel memory is spent on them.
    static constexpr int kMaxPictureSide = 8192;

private:
    // The decoder's 32-bit image: bytes alpha, red, green, blue, top row first.
    struct OffscreenImage {
        uint8_t *pixels;
        int32_t rowBytes;
        short width, height;
    };

    // Texture creation around the caller's filling of the staging texels.
    bool beginTexture(int width, int height);
    void finishTexture(bool alpha, bool exact);
    void bindTexture();
    static void applyFilter(bool linear);
    // The picture whose texture each target holds (2D, rectangle): filter settings reach both.
    static KGraphic *_boundPictures[2];
    // The world view maps picture pixels one to one onto screen pixels (no turn, no scale,
    // a whole-pixel shift).
    static bool _plainView;
    bool drawsOpaque(float x1, float y1, float x2, float y2, float colourAlpha) const;
    void queueQuad(bool blend, short left, short top, short w, short h, float x1, float y1, float x2, float y2,
                   bool flipX, bool flipY, const float colour[4]);
    void drawQuad(short left, short top, short w, short h, float x1, float y1, float x2, float y2,
                  bool flipX, bool flipY);

    uint32_t _textureName;
    unsigned char *_stagingPixels;
    uint16_t _blendSource, _blendDest;
    uint32_t _textureTarget;
    OffscreenImage *_offscreenImage;
    float _textureSide;
    float _width, _height;
    float _textureWidth, _textureHeight;
    int32_t _videoBytes;  // what this picture added to videoMemory
    bool _opaque;         // every texel of the picture has full alpha
    bool _linear;         // the texture is filtered linearly
};
