#include "HostScale.h"

#include <algorithm>
#include <cstring>

// The vector paths: SSE2, which every x86-64 processor has, unless the build leaves them
// out (ZIMZAM_SIMD=OFF). Elsewhere, as on arm64, the plain loops do all the work.
#if defined(__SSE2__) && !defined(ZIMZAM_NO_SIMD)
#define HOST_SCALE_VECTORS 1
#include <emmintrin.h>
#else
#define HOST_SCALE_VECTORS 0
#endif

namespace {

bool vectorsOn = HOST_SCALE_VECTORS;

// Where a scaled pixel samples the source along one axis. OpenGL samples a scaled pixel at
// its centre, (i + 0.5) * sourceSize / size in source pixels; nearest takes the pixel under
// that point, linear the two whose centres are either side of it, weighted by distance in
// 256ths, each clamped to the edge.
std::vector<int> samplePoints(int sourceSize, int size, bool smooth) {
    std::vector<int> points(size_t(std::max(size, 0)));
    for (int i = 0; i < size; i++) {
        const long long twice = (2LL * i + 1) * sourceSize * 256;
        // Nearest takes the pixel the centre falls in; linear rounds its weights.
        const long long centre256 = smooth ? (twice + size) / (2LL * size) : twice / (2LL * size);
        points[size_t(i)] = int(smooth ? centre256 - 128 : centre256);
    }
    return points;
}

int floorDiv256(int v) {
    return v >= 0 ? v / 256 : -((-v + 255) / 256);
}

// Rounded to the nearest, so that blending across and then down strays by less than a
// step from OpenGL's filter. The top byte stays opaque: on a 32-bit visual it is alpha.
uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8) & 0xFF00FFu;
    const uint32_t green = (((a & 0xFF00u) * keep + (b & 0xFF00u) * weight + 0x8000u) >> 8) & 0xFF00u;
    return 0xFF000000u | redBlue | green;
}

#if HOST_SCALE_VECTORS
// Four pixels of the scaled picture, which is only written here, never read back: where the
// row is aligned the store bypasses the cache, so it neither reads the memory first nor
// pushes the source out.
void storeScaled(uint32_t *at, __m128i pixels, bool aligned) {
    if (aligned)
        _mm_stream_si128(reinterpret_cast<__m128i *>(at), pixels);
    else
        _mm_storeu_si128(reinterpret_cast<__m128i *>(at), pixels);
}

bool alignedFor(const uint32_t *at) {
    return reinterpret_cast<uintptr_t>(at) % 16 == 0;
}
#endif

// Two rows blended into a third, every channel as blend() does it.
void blendRows(const uint32_t *a, const uint32_t *b, uint32_t *out, int count, uint32_t weight) {
    int i = 0;
#if HOST_SCALE_VECTORS
    const bool aligned = alignedFor(out), vectors = vectorsOn;
    const __m128i keep = _mm_set1_epi16(short(256 - weight)), take = _mm_set1_epi16(short(weight));
    const __m128i half = _mm_set1_epi16(128);
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int(0xFF000000u));
    for (; vectors && i + 4 <= count; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
        const __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), keep),
                                          _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), take));
        const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), keep),
                                           _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), take));
        const __m128i packed =
            _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(low, half), 8), _mm_srli_epi16(_mm_add_epi16(high, half), 8));
        storeScaled(out + i, _mm_or_si128(packed, opaque), aligned);
    }
#endif
    for (; i < count; i++) out[i] = blend(a[i], b[i], weight);
}

// Each of `count` pixels repeated `times` times, side by side.
void repeatPixels(const uint32_t *in, uint32_t *out, int count, int times) {
    int i = 0;
#if HOST_SCALE_VECTORS
    const bool aligned = alignedFor(out), vectors = vectorsOn;
    auto store = [aligned](uint32_t *at, __m128i v) { storeScaled(at, v, aligned); };
    for (; vectors && i + 4 <= count && times >= 2 && times <= 4; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        uint32_t *at = out + size_t(i) * size_t(times);
        if (times == 2) {
            store(at, _mm_unpacklo_epi32(v, v));
            store(at + 4, _mm_unpackhi_epi32(v, v));
        } else if (times == 3) {
            store(at, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 0, 0)));
            store(at + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 2, 1, 1)));
            store(at + 8, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 2)));
        } else {
            store(at, _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 0, 0, 0)));
            store(at + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 1, 1)));
            store(at + 8, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 2, 2, 2)));
            store(at + 12, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 3)));
        }
    }
#endif
    for (; i < count; i++)
        for (int t = 0; t < times; t++) out[size_t(i) * size_t(times) + size_t(t)] = in[i];
}

}  // namespace

bool hostScaleVectors() {
    return vectorsOn;
}

void hostSetScaleVectors(bool on) {
    vectorsOn = on && HOST_SCALE_VECTORS;
}

void HostScaler::plan(int sourceWidth, int sourceHeight, int width, int height, bool smooth) {
    if (planned(sourceWidth, sourceHeight, width, height, smooth)) return;
    sourceWidth_ = sourceWidth;
    sourceHeight_ = sourceHeight;
    width_ = width;
    height_ = height;
    smooth_ = smooth;
    auto taps = [smooth](int sourceSize, int size) {
        std::vector<Tap> out;
        for (int point : samplePoints(sourceSize, size, smooth)) {
            const int at = floorDiv256(point);
            if (!smooth || sourceSize < 2) {
                const int first = std::clamp(at, 0, sourceSize - 1);
                out.push_back({first, first, 0});
            } else if (at < 0) {
                out.push_back({0, 1, 0});  // beyond the edge: the edge pixel alone
            } else if (at >= sourceSize - 1) {
                out.push_back({sourceSize - 2, sourceSize - 1, 256});
            } else {
                out.push_back({at, at + 1, uint32_t(point - at * 256)});
            }
        }
        return out;
    };
    columns_ = taps(sourceWidth, width);
    rows_ = taps(sourceHeight, height);
    columnWeights_.clear();
    for (const Tap &t : columns_) {
        const int16_t keep = int16_t(256 - t.weight), take = int16_t(t.weight);
        columnWeights_.push_back({{keep, keep, keep, keep, take, take, take, take}});
    }
    for (std::vector<uint32_t> &row : blended_) row.assign(size_t(std::max(width, 0)), 0);
}

bool HostScaler::planned(int sourceWidth, int sourceHeight, int width, int height, bool smooth) const {
    return sourceWidth == sourceWidth_ && sourceHeight == sourceHeight_ && width == width_ && height == height_ &&
           smooth == smooth_;
}

HostScaleRect HostScaler::reach(const HostScaleRect &changed) const {
    // Both sampled pixels grow with the scaled pixel: the ones that sample the changed
    // range lie between the first whose second tap reaches it and the first past it.
    auto range = [](const std::vector<Tap> &taps, int from, int to, int *begin, int *end) {
        auto first = std::partition_point(taps.begin(), taps.end(), [from](const Tap &t) { return t.second < from; });
        auto last = std::partition_point(first, taps.end(), [to](const Tap &t) { return t.first < to; });
        *begin = int(first - taps.begin());
        *end = int(last - taps.begin());
    };
    int x0 = 0, x1 = 0, low = 0, high = 0;
    range(columns_, changed.x, changed.x + changed.width, &x0, &x1);
    range(rows_, changed.y, changed.y + changed.height, &low, &high);
    if (x1 <= x0 || high <= low) return {0, 0, 0, 0};
    return {x0, height_ - high, x1 - x0, high - low};
}

void HostScaler::scale(const uint32_t *source, uint32_t *scaled, int pitch, const HostScaleRect &part) {
    const int x0 = std::max(part.x, 0), y0 = std::max(part.y, 0);
    const int x1 = std::min(part.x + part.width, width_), y1 = std::min(part.y + part.height, height_);
    if (x1 <= x0 || y1 <= y0) return;
    const HostScaleRect inside{x0, y0, x1 - x0, y1 - y0};
    if (smooth_)
        scaleSmooth(source, scaled, pitch, inside);
    else
        scaleSharp(source, scaled, pitch, inside);
#if HOST_SCALE_VECTORS
    if (vectorsOn) _mm_sfence();  // the stores that bypassed the cache are done before anyone reads them
#endif
}

void HostScaler::scaleSharp(const uint32_t *source, uint32_t *scaled, int pitch, const HostScaleRect &part) const {
    // A window is a whole number of times as wide as the picture: each pixel is repeated.
    const int whole = width_ % sourceWidth_ == 0 ? width_ / sourceWidth_ : 0;
    for (int y = part.y; y < part.y + part.height; y++) {
        const int fromBottom = height_ - 1 - y;
        uint32_t *out = scaled + size_t(y) * size_t(pitch) + part.x;
        const uint32_t *in = source + size_t(rows_[size_t(fromBottom)].first) * size_t(sourceWidth_);
        if (whole > 0 && part.x % whole == 0 && part.width % whole == 0) {
            repeatPixels(in + part.x / whole, out, part.width / whole, whole);
            continue;
        }
        // Rows that sample the same source row are copies of the one above.
        if (y > part.y && rows_[size_t(fromBottom) + 1].first == rows_[size_t(fromBottom)].first) {
            std::memcpy(out, out - pitch, size_t(part.width) * sizeof(uint32_t));
            continue;
        }
        const Tap *tap = &columns_[size_t(part.x)];
        for (int x = 0; x < part.width; x++) out[x] = in[tap[x].first];
    }
}

const uint32_t *HostScaler::blendedRow(const uint32_t *source, int row, const HostScaleRect &part, int keep) {
    for (int slot = 0; slot < 2; slot++)
        if (blendedRow_[slot] == row) return blended_[slot].data();
    const int slot = blendedRow_[0] == keep ? 1 : 0;
    blendedRow_[slot] = row;
    const uint32_t *in = source + size_t(row) * size_t(sourceWidth_);
    const Tap *tap = &columns_[size_t(part.x)];
    uint32_t *out = blended_[slot].data();
    int x = 0;
#if HOST_SCALE_VECTORS
    auto load = [](const ColumnWeights &w) { return _mm_load_si128(reinterpret_cast<const __m128i *>(w.lanes)); };
    // Two scaled pixels at a time; the two pixels each blends lie side by side.
    if (vectorsOn && sourceWidth_ >= 2) {
        const ColumnWeights *weights = &columnWeights_[size_t(part.x)];
        const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
        const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
        for (; x + 2 <= part.width; x += 2) {
            const __m128i pair0 = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(in + tap[x].first));
            const __m128i pair1 = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(in + tap[x + 1].first));
            const __m128i m0 = _mm_mullo_epi16(_mm_unpacklo_epi8(pair0, zero), load(weights[x]));
            const __m128i m1 = _mm_mullo_epi16(_mm_unpacklo_epi8(pair1, zero), load(weights[x + 1]));
            const __m128i sum =
                _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(m0, m1), _mm_unpackhi_epi64(m0, m1)), half);
            const __m128i two = _mm_packus_epi16(_mm_srli_epi16(sum, 8), zero);
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + x), _mm_or_si128(two, opaque));
        }
    }
#endif
    for (; x < part.width; x++) out[x] = blend(in[tap[x].first], in[tap[x].second], tap[x].weight);
    return out;
}

void HostScaler::scaleSmooth(const uint32_t *source, uint32_t *scaled, int pitch, const HostScaleRect &part) {
    // Each source row is blended across once, for every scaled row that samples it.
    blendedRow_[0] = blendedRow_[1] = -1;
    for (int y = part.y; y < part.y + part.height; y++) {
        const Tap &tap = rows_[size_t(height_ - 1 - y)];
        uint32_t *out = scaled + size_t(y) * size_t(pitch) + part.x;
        const uint32_t *first = blendedRow(source, tap.first, part, tap.second);
        if (tap.weight == 0 || tap.second == tap.first) {
            std::memcpy(out, first, size_t(part.width) * sizeof(uint32_t));
            continue;
        }
        const uint32_t *second = blendedRow(source, tap.second, part, tap.first);
        blendRows(first, second, out, part.width, tap.weight);
    }
}
