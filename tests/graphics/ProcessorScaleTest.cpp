// Scaling the game's picture by the processor, as windows and full screen show it: whole
// numbers pixel for pixel, full screen close to OpenGL's linear filter, and a
// changed part scaled alone giving exactly what scaling everything again gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "HostScale.h"

namespace {

struct Picture {
    int width, height;
    std::vector<uint32_t> pixels;  // the source: bottom row first; scaled: top row first
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

Picture randomPicture(int width, int height, std::mt19937 &random) {
    Picture p{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    for (uint32_t &pixel : p.pixels) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
    return p;
}

Picture scaled(HostScaler &scaler, const Picture &source, int width, int height) {
    Picture out{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    scaler.scale(source.pixels.data(), out.pixels.data(), width, {0, 0, width, height});
    return out;
}

int channel(uint32_t pixel, int c) {
    return int(pixel >> (8 * c) & 0xFF);
}

// OpenGL's linear filter, worked out in floating point: the sample point of a scaled
// pixel's centre, the two nearest source pixels each way, clamped to the edge.
double linearSample(const Picture &source, double u, double v, int c) {
    const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
    const double fx = u - x0, fy = v - y0;
    auto texel = [&](int x, int y) {
        x = std::min(std::max(x, 0), source.width - 1);
        y = std::min(std::max(y, 0), source.height - 1);
        return double(channel(source.at(x, y), c));
    };
    const double low = texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx;
    const double high = texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx;
    return low * (1 - fy) + high * fy;
}

}  // namespace

TEST(ProcessorScale, WholeNumbersMakeSquaresOfOneColour) {
    std::mt19937 random(7);
    const Picture source = randomPicture(40, 30, random);
    for (int k : {1, 2, 3, 4}) {
        SCOPED_TRACE("scale " + std::to_string(k));
        HostScaler scaler;
        scaler.plan(40, 30, 40 * k, 30 * k, false);
        const Picture out = scaled(scaler, source, 40 * k, 30 * k);
        for (int y = 0; y < out.height; y++)
            for (int x = 0; x < out.width; x++)
                ASSERT_EQ(out.at(x, y), source.at(x / k, source.height - 1 - y / k)) << x << "," << y;
    }
}

// OpenGL's filter weighs in 256ths, as this one does, and rounds once where this one
// rounds across and then down: a step and a half apart at most.
TEST(ProcessorScale, SmoothScalingStaysCloseToOpenGLsFilter) {
    std::mt19937 random(11);
    const Picture source = randomPicture(64, 48, random);
    struct Size {
        int width, height;
    } sizes[] = {{144, 108}, {128, 96}, {192, 144}, {90, 70}};
    for (const Size &size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        HostScaler scaler;
        scaler.plan(64, 48, size.width, size.height, true);
        const Picture out = scaled(scaler, source, size.width, size.height);
        for (int y = 0; y < out.height; y++) {
            const int fromBottom = out.height - 1 - y;
            const double v = (fromBottom + 0.5) * 48 / size.height - 0.5;
            for (int x = 0; x < out.width; x++) {
                const double u = (x + 0.5) * 64 / size.width - 0.5;
                for (int c = 0; c < 3; c++)
                    ASSERT_LE(std::fabs(channel(out.at(x, y), c) - linearSample(source, u, v, c)), 1.5)
                        << x << "," << y << " channel " << c;
                ASSERT_EQ(out.at(x, y) >> 24, 0xFFu) << "opaque";
            }
        }
    }
}

// Where a few source pixels changed, scaling only what they reach must leave every
// scaled pixel as scaling the whole picture again would: a pixel missed stays stale on
// screen until the next whole frame.
TEST(ProcessorScale, ChangedPartsScaledAloneMatchTheWhole) {
    struct Case {
        int width, height;
        bool smooth;
    } cases[] = {{80, 60, false}, {160, 120, false}, {144, 108, true}, {128, 96, true}, {300, 200, true}};
    std::mt19937 random(3);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.smooth ? " smooth" : " sharp"));
        Picture source = randomPicture(40, 30, random);
        HostScaler scaler;
        scaler.plan(40, 30, c.width, c.height, c.smooth);
        Picture shown = scaled(scaler, source, c.width, c.height);
        const HostScaleRect changes[] = {{0, 0, 1, 1}, {39, 29, 1, 1}, {10, 5, 3, 7}, {0, 12, 40, 2}, {25, 0, 1, 30}};
        for (const HostScaleRect &r : changes) {
            for (int y = r.y; y < r.y + r.height; y++)
                for (int x = r.x; x < r.x + r.width; x++)
                    source.pixels[size_t(y) * 40 + size_t(x)] = 0xFF000000u | (random() & 0xFFFFFFu);
            const HostScaleRect part = scaler.reach(r);
            ASSERT_GT(part.width, 0);
            scaler.scale(source.pixels.data(), shown.pixels.data(), c.width, part);
            const Picture whole = scaled(scaler, source, c.width, c.height);
            ASSERT_TRUE(shown.pixels == whole.pixels) << "after changing " << r.x << "," << r.y;
        }
    }
}

// The vector instructions and the plain loops (all a processor without them, or a build
// without them, runs) must give the same pixels, for every scale and every ragged part:
// widths that leave a tail after the last group of four, rows that do not start aligned.
TEST(ProcessorScale, PlainLoopsGiveWhatTheVectorsGive) {
    if (!hostScaleVectors()) GTEST_SKIP() << "this build scales with the plain loops only";
    struct Case {
        int width, height;
        bool smooth;
    } cases[] = {{80, 60, false}, {120, 90, false}, {160, 120, false}, {200, 150, false}, {93, 71, false},
                 {144, 108, true}, {61, 47, true},  {301, 203, true},  {41, 31, true}};
    const HostScaleRect parts[] = {{0, 0, 1 << 20, 1 << 20}, {1, 1, 7, 5}, {3, 2, 33, 9}, {5, 0, 1, 40}};
    std::mt19937 random(11);
    const Picture source = randomPicture(40, 30, random);
    for (const Case &c : cases)
        for (const HostScaleRect &part : parts) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.smooth ? " smooth" : " sharp") +
                         ", part at " + std::to_string(part.x) + "," + std::to_string(part.y));
            Picture pictures[2];
            for (int plain = 0; plain < 2; plain++) {
                hostSetScaleVectors(plain == 0);
                HostScaler scaler;
                scaler.plan(40, 30, c.width, c.height, c.smooth);
                pictures[plain] = {c.width, c.height, std::vector<uint32_t>(size_t(c.width) * size_t(c.height), 0)};
                scaler.scale(source.pixels.data(), pictures[plain].pixels.data(), c.width, part);
            }
            hostSetScaleVectors(true);
            EXPECT_TRUE(pictures[0].pixels == pictures[1].pixels);
        }
}
