// Drawing pictures: what lands on the frame, where, and the OpenGL state left behind.
#include <GL/gl.h>

#include <array>

#include "GraphicsFixture.h"

#ifndef GL_TEXTURE_RECTANGLE_EXT
// The extension's token, for a gl.h that does not define it.
#define GL_TEXTURE_RECTANGLE_EXT 0x84F5
#endif

namespace {

// The smallest screen rectangle holding every pixel that differs from the background.
struct Box {
    // The sides start inside out, so the first differing pixel sets all four. When no pixel
    // differs they stay that way and count is 0.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom exclusive
    int count = 0;
    // Only the sides are compared. A copy with holes in it equals a full one here, so tests that
    // care about the inside read the pixels too; count appears in the failure message.
    bool operator==(const Box &o) const { return left == o.left && top == o.top && right == o.right && bottom == o.bottom; }
};
std::ostream &operator<<(std::ostream &out, const Box &b) {
    return out << "[" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ") with " << b.count;
}

// A pixel drawn in a colour within the tolerance of the background does not count, so the tests
// clear to a colour far from the one they draw.
Box boxOf(const Picture &frame, Rgba background, int tolerance) {
    Box b;
    for (int y = 0; y < frame.height; y++)
        for (int x = 0; x < frame.width; x++)
            if (!near(frame.at(x, y), background, tolerance)) {
                b.left = std::min(b.left, x), b.top = std::min(b.top, y);
                // The exclusive sides lie one past the pixel: a last pixel at x 119 gives right
                // 120.
                b.right = std::max(b.right, x + 1), b.bottom = std::max(b.bottom, y + 1);
                b.count++;
            }
    return b;
}

// The count is that of a completely filled rectangle.
Box box(int left, int top, int right, int bottom) {
    return Box{left, top, right, bottom, (right - left) * (bottom - top)};
}

Picture halves(int w, int h, Rgba left, Rgba right) {
    Picture p(w, h);
    // With an odd width the middle column goes to the right half: for w 5, columns 0 and 1 are
    // left.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) p.at(x, y) = x < w / 2 ? left : right;
    return p;
}

}  // namespace

// Each test runs twice, with rectangle textures when the parameter is true and with square ones
// when it is false.
class Blit : public GraphicsBothTexturesTest {
protected:
    // Reads the whole frame, so a stray pixel far from the copy widens the box and fails the test.
    Box drawnBox(Rgba background) { return boxOf(readFrame(0, 0, 640, 480), background, colourStep()); }
};
INSTANTIATE_TEST_SUITE_P(Textures, Blit, ::testing::Bool(), textureKindName);

TEST_P(Blit, BackgroundFillsTheScreenUprightIgnoringAlpha) {
    const Picture source = Picture::pattern(640, 480);
    KGraphic &background = loaded(source);
    clearFrame(kBlack);
    background.blitRect(0, 0, 640, 480, 0, 0, false, false);
    const Picture frame = readFrame(0, 0, 640, 480);
    int wrong = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            if (!near(frame.at(x, y), source.at(x, y), colourStep()) && wrong++ < 5)
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << frame.at(x, y) << ", expected " << source.at(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST_P(Blit, BeyondThePictureASquareTextureIsTransparent) {
    KGraphic &p = loaded(Picture(3, 2, kWhite));
    clearFrame(kRed);
    // Asks for 8 x 8 pixels of a 3 x 2 picture, so most of the copy lies beyond the picture.
    p.blitAlphaRect(0, 0, 8, 8, 100, 100, false, false);
    // A rectangle texture repeats its edge; a square one holds transparent black around the picture.
    EXPECT_EQ(drawnBox(kRed), GetParam() ? box(100, 100, 108, 108) : box(100, 100, 103, 102));
    // This is the picture's own last pixel, (2, 1), which must be drawn with either kind of
    // texture.
    EXPECT_TRUE(near(frameAt(102, 101), kWhite, colourStep()));
}

TEST_P(Blit, SizesAreTruncated) {
    KGraphic &p = loaded(Picture(32, 32, kWhite));
    clearFrame(kBlack);
    // The width 20.9 becomes 20 and the height 10.2 becomes 10, so the copy ends at 120 and 60;
    // rounding would end it at 121.
    p.blitRect(0, 0, 20.9f, 10.2f, 100, 50, false, false);
    EXPECT_EQ(drawnBox(kBlack), box(100, 50, 120, 60));
}

TEST_P(Blit, FlipsMirrorTheCopy) {
    KGraphic &p = loaded(Picture::quadrants(16, 16));
    struct Case {
        bool flipX, flipY;
        std::array<Rgba, 4> quadrants;  // top-left, top-right, bottom-left, bottom-right
    } cases[] = {
        {false, false, {kRed, kGreen, kBlue, kYellow}},
        {true, false, {kGreen, kRed, kYellow, kBlue}},
        {false, true, {kBlue, kYellow, kRed, kGreen}},
        {true, true, {kYellow, kBlue, kGreen, kRed}},
    };
    enum Kind { Opaque, Blended, Effects };
    // All three ways of drawing must flip alike. Angle 0, zoom 1 and opacity 1 make the effects
    // version a plain copy, so one table serves for all.
    for (Kind kind : {Opaque, Blended, Effects}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "blit " << kind << ", flipX " << c.flipX << ", flipY " << c.flipY);
            clearFrame(kBlack);
            if (kind == Opaque) p.blitRect(0, 0, 16, 16, 200, 100, c.flipX, c.flipY);
            if (kind == Blended) p.blitAlphaRect(0, 0, 16, 16, 200, 100, c.flipX, c.flipY);
            if (kind == Effects) p.blitAlphaRectFx(0, 0, 16, 16, 200, 100, 0, 1, 1, c.flipX, c.flipY);
            // A flip mirrors the contents only; the copy's place and size stay as they were.
            EXPECT_EQ(drawnBox(kBlack), box(200, 100, 216, 116));
            const int corner[4][2] = {{0, 0}, {8, 0}, {0, 8}, {8, 8}};
            for (int q = 0; q < 4; q++) {
                const Picture part = readFrame(200 + corner[q][0], 100 + corner[q][1], 8, 8);
                EXPECT_EQ(countDifferent(part, c.quadrants[q], colourStep()), 0) << "quadrant " << q;
            }
        }
    }
    // A part of the picture flips within itself: the left half, upside down.
    clearFrame(kBlack);
    // The left half of the picture is red above blue. Upside down, blue fills rows 100 to 107 and
    // red rows 108 to 115, and no green or yellow may come in from the right half.
    p.blitRect(0, 0, 8, 16, 300, 100, false, true);
    EXPECT_EQ(drawnBox(kBlack), box(300, 100, 308, 116));
    EXPECT_TRUE(near(frameAt(304, 104), kBlue, colourStep()));
    EXPECT_TRUE(near(frameAt(304, 112), kRed, colourStep()));
}

TEST_P(Blit, BlendingFollowsTheAlphaMode) {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    KGraphic &p = loaded(Picture(8, 8, Rgba{255, 0, 0, 128}));
    // The backdrop's alpha of 0 is what sets the two modes apart: where the frame stores alpha,
    // nothing of the white remains without alpha mode. Red then is 255 * 128 / 255 = 128. Where
    // the frame stores none, the white stays whole and the sum is cut off at 255. In alpha mode
    // green is 255 * (1 - 128 / 255) = 127.
    const Rgba backdrop{255, 255, 255, 0};
    // Ordinary transparency mixes by the picture's alpha; without alpha mode what lies
    // beneath is kept in proportion to its own alpha (1 when the frame stores none).
    const Rgba ordinary{255, 127, 127, 255};
    const Rgba additive = alphaBits ? Rgba{128, 0, 0, 255} : kWhite;
    for (bool alphaMode : {true, false}) {
        SCOPED_TRACE(alphaMode);
        p.setAlphaMode(alphaMode);
        clearFrame(backdrop);
        p.blitAlphaRect(0, 0, 8, 8, 10, 10, false, false);
        EXPECT_TRUE(near(frameAt(14, 14), alphaMode ? ordinary : additive, colourStep() + 1)) << frameAt(14, 14);
    }
}

TEST_P(Blit, EffectsTurnAQuarterAboutTheCopysCentre) {
    KGraphic &p = loaded(halves(40, 20, kRed, kBlue));
    clearFrame(kBlack);
    p.blitAlphaRectFx(0, 0, 40, 20, 300, 200, 90, 1, 1, false, false);
    // The 40 x 20 copy centred on (320, 210) stands 20 x 40; its left half turns downwards.
    EXPECT_EQ(drawnBox(kBlack), box(310, 190, 330, 230));
    // A turn the other way would fill the same box, so the two colours are checked apart.
    EXPECT_EQ(countDifferent(readFrame(310, 210, 20, 20), kRed, colourStep()), 0);
    EXPECT_EQ(countDifferent(readFrame(310, 190, 20, 20), kBlue, colourStep()), 0);
}

TEST_P(Blit, EffectsZoomGrowsEquallyOnAllSides) {
    KGraphic &p = loaded(Picture(50, 50, kWhite));
    clearFrame(kBlack);
    p.blitAlphaRectFx(0, 0, 50, 50, 100, 100, 0, 1.2f, 1, false, false);
    const Box drawn = drawnBox(kBlack);
    // 60 x 60 about the centre (125, 125); an edge pixel may fall either way.
    EXPECT_NEAR(drawn.left, 95, 1);
    EXPECT_NEAR(drawn.top, 95, 1);
    EXPECT_NEAR(drawn.right, 155, 1);
    EXPECT_NEAR(drawn.bottom, 155, 1);
    // The 58 x 58 inside leaves out a rim of one pixel, the part that may fall either way.
    EXPECT_EQ(countDifferent(readFrame(96, 96, 58, 58), kWhite, colourStep()), 0);
}

TEST_P(Blit, EffectsFadeByAlpha) {
    KGraphic &opaque = loaded(Picture(16, 16, kWhite));
    KGraphic &half = loaded(Picture(16, 16, Rgba{255, 255, 255, 128}));
    clearFrame(kBlack);
    // White at half opacity over black gives 128. For the second picture the opacity multiplies
    // its own alpha, 0.5 * 0.5, which gives 64.
    opaque.blitAlphaRectFx(0, 0, 16, 16, 10, 10, 0, 1, 0.5f, false, false);
    half.blitAlphaRectFx(0, 0, 16, 16, 40, 10, 0, 1, 0.5f, false, false);
    EXPECT_TRUE(near(frameAt(18, 18), Rgba{128, 128, 128, 255}, colourStep() + 1)) << frameAt(18, 18);
    EXPECT_TRUE(near(frameAt(48, 18), Rgba{64, 64, 64, 255}, colourStep() + 1)) << frameAt(48, 18);

    // At full opacity the caller's colour stays: a shadow in black at half strength.
    clearFrame(kWhite);
    glColor4f(0, 0, 0, 0.5f);
    opaque.blitAlphaRectFx(0, 0, 16, 16, 10, 10, 0, 1, 1, false, false);
    EXPECT_TRUE(near(frameAt(18, 18), Rgba{128, 128, 128, 255}, colourStep() + 1)) << frameAt(18, 18);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // Four components that add up to 4 mean opaque white. The blit does not restore the caller's
    // colour, so a caller drawing several shadows has to set it before each one.
    EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f);
}

TEST_P(Blit, EffectsWithNoSizeOrNoOpacityChangeNothing) {
    KGraphic &p = loaded(Picture(16, 16, kWhite));
    struct Case {
        float zoom, alpha;
    } cases[] = {{0, 1}, {1, 0}, {1, -0.5f}, {0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", alpha " << c.alpha);
        clearFrame(kBlack);
        // The view, blending and colour are given values that differ from the usual ones, so a
        // reset to defaults shows up just as a leftover change would.
        glTranslatef(5, 7, 0);
        glDisable(GL_BLEND);
        glColor4f(0.25f, 0.5f, 0.75f, 1);
        GLfloat before[16], after[16], colour[4];
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        // The angle of 45 would leave its mark on the matrix if the turn were applied before the
        // size and opacity are looked at.
        p.blitAlphaRectFx(0, 0, 16, 16, 100, 100, 45, c.zoom, c.alpha, false, false);
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(drawnBox(kBlack).count, 0);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(colour[0], 0.25f);
        EXPECT_EQ(colour[2], 0.75f);
        EXPECT_TRUE(std::equal(before, before + 16, after));
    }
}

TEST_P(Blit, EachOperationLeavesTheStateTheNextOneMeets) {
    KGraphic &p = loaded(Picture(24, 16, kWhite));
    const unsigned target = GetParam() ? GL_TEXTURE_RECTANGLE_EXT : GL_TEXTURE_2D;
    const unsigned other = GetParam() ? GL_TEXTURE_2D : GL_TEXTURE_RECTANGLE_EXT;
    enum Op { Opaque, Blended, Effects, Rectangle };
    struct Case {
        Op op;
        // The state expected afterwards: blending on, current colour white, texturing on for the
        // picture's own kind.
        bool blend, white, textured;
    } cases[] = {
        {Opaque, false, false, true},
        {Blended, true, false, true},
        {Effects, true, true, true},
        {Rectangle, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        clearFrame(kBlack);
        glColor4f(0.5f, 0.5f, 0.5f, 0.5f);
        // Blending starts as the opposite of what is expected, and the blend function and colour
        // start at other values, so no check can pass on what was there before.
        c.blend ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ZERO);
        GLint depthBefore = 0, depthAfter = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
        switch (c.op) {
            case Opaque: p.blitRect(0, 0, 24, 16, 10, 10, false, false); break;
            case Blended: p.blitAlphaRect(0, 0, 24, 16, 10, 10, false, false); break;
            // Turn, zoom and fade are all in use here, so the matrix, colour and blending all have
            // to be dealt with.
            case Effects: p.blitAlphaRectFx(0, 0, 24, 16, 10, 10, 30, 2, 0.7f, false, false); break;
            case Rectangle: KGraphic::drawRect(10, 10, 30, 30, 1, 0, 0, 0.5f); break;
        }
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        // Every push of the matrix needs its pop; one left over per call would soon fill the
        // stack.
        EXPECT_EQ(depthAfter, depthBefore);
        EXPECT_EQ(bool(glIsEnabled(GL_BLEND)), c.blend);
        // With blending off the blend function has no effect, so it is checked only when blending
        // is on.
        if (c.blend) {
            GLint source = 0, dest = 0;
            glGetIntegerv(GL_BLEND_SRC, &source);
            glGetIntegerv(GL_BLEND_DST, &dest);
            EXPECT_EQ(source, GL_SRC_ALPHA);
            EXPECT_EQ(dest, GL_ONE_MINUS_SRC_ALPHA);
        }
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        // Alpha alone tells the cases apart: 0.5 is the colour set above and left alone, 1 is the
        // white put in its place.
        EXPECT_EQ(colour[3], c.white ? 1.0f : 0.5f);
        EXPECT_EQ(bool(glIsEnabled(target)), c.textured);
        // The other kind of texture must be off in every case, so after drawRect neither kind is
        // on.
        EXPECT_FALSE(glIsEnabled(other));
    }
}

// Whatever was drawn or loaded between two blits of a picture, the second one draws
// that picture's own texture.
TEST_P(Blit, EveryBlitDrawsItsOwnPicture) {
    KGraphic &background = loaded(Picture(640, 480, kGreen));  // a rectangle texture when offered
    KGraphic &tile = loaded(Picture::quadrants(16, 16));       // always square
    // Looks at the middle of the red top-left and the yellow bottom-right quadrant. Two colours
    // are needed: a picture of one colour, such as the background, cannot pass for the tile.
    auto tileIsRight = [&](int x, int y) {
        return near(frameAt(x + 4, y + 4), kRed, colourStep()) && near(frameAt(x + 12, y + 12), kYellow, colourStep());
    };
    clearFrame(kBlack);
    background.blitRect(0, 0, 640, 480, 0, 0, false, false);
    tile.blitRect(0, 0, 16, 16, 100, 100, false, false);
    EXPECT_TRUE(tileIsRight(100, 100));
    // Going back to the first picture checks the switch in the other direction as well.
    background.blitRect(0, 0, 40, 40, 200, 200, false, false);
    EXPECT_TRUE(near(frameAt(220, 220), kGreen, colourStep()));

    // drawRect turns texturing off: the next blit must turn it back on.
    tile.blitRect(0, 0, 16, 16, 300, 100, false, false);
    KGraphic::drawRect(0, 0, 10, 10, 0, 0, 1, 1);
    tile.blitRect(0, 0, 16, 16, 300, 200, false, false);
    EXPECT_TRUE(tileIsRight(300, 200));

    // Loading binds the new texture: the tile must be bound again.
    tile.blitRect(0, 0, 16, 16, 400, 100, false, false);
    KGraphic &other = loaded(Picture(16, 16, kBlue));
    tile.blitRect(0, 0, 16, 16, 400, 200, false, false);
    EXPECT_TRUE(tileIsRight(400, 200));
    // The newly loaded picture is drawn only after the tile, so it too has to be bound again.
    other.blitRect(0, 0, 16, 16, 500, 200, false, false);
    EXPECT_TRUE(near(frameAt(508, 208), kBlue, colourStep()));
}

// A linearly filtered picture copied pixel for pixel shows its texels exactly; copied from
// between texels, or under a view shifted by half a pixel, it still blends neighbours.
TEST_P(Blit, LinearPictureIsSmoothUnlessCopiedPixelForPixel) {
    // The texels are black, black, white, white, with the only step at 2.0, between the second and
    // the third.
    Picture source(4, 1, kBlack);
    source.at(2, 0) = source.at(3, 0) = kWhite;
    KGraphic &picture = loaded(source);
    picture.setTextureQuality(true);
    // From 1.5, the centre of pixel 100 samples 1.5 + 0.5 = 2.0, right on the step, so red is
    // about 128. Under the half-pixel shift the copy starts at 100.5, and the centre of pixel 102
    // samples 102.5 - 100.5 = 2.0 again. On whole pixels the same pixel samples 2.5, the middle of
    // a white texel.
    const struct Case {
        const char *what;
        float viewX, x1, x2;
        int probeX;  // a screen pixel whose centre falls halfway between a black and a white texel, or on a texel
        int red;     // expected
    } cases[] = {
        {"whole pixels: the white texel itself", 0, 0, 4, 102, 255},
        {"whole pixels: the black texel itself", 0, 0, 4, 101, 0},
        {"from between texels", 0, 1.5f, 3.5f, 100, 128},
        {"under a half-pixel shift", 0.5f, 0, 4, 102, 128},
    };
    for (const Case &c : cases) {
        clearFrame(kBlue);
        KGraphic::setWorldView(c.viewX, 0, 0, 1, false);
        picture.blitRect(c.x1, 0, c.x2, 1, 100, 100);
        EXPECT_NEAR(frameAt(c.probeX, 100).r, c.red, 2 * colourStep()) << c.what;
    }
    // The view belongs to the class and not to this picture, so the shift would otherwise carry
    // over to whatever is drawn next.
    KGraphic::setDefaultWorldView();
}
