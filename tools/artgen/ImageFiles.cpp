#include "ImageFiles.h"

#include "Canvas.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

void put16(std::vector<uint8_t> &out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<uint8_t> &out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void save(const std::vector<uint8_t> &bytes, const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writeTga(const Canvas &canvas, const std::string &path) {
    const int w = canvas.width(), h = canvas.height();
    std::vector<uint8_t> out;
    out.reserve(18 + 4 * size_t(w) * h);
    out.push_back(0);  // no image id
    out.push_back(0);  // no colour map
    out.push_back(2);  // uncompressed true colour
    for (int i = 0; i < 5; ++i) out.push_back(0);  // no colour map entries
    put16(out, 0);  // x origin
    put16(out, 0);  // y origin
    put16(out, w);
    put16(out, h);
    out.push_back(32);
    out.push_back(0x28);  // 8 alpha bits, rows from the top
    uint8_t rgba[4];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            canvas.pixel(x, y, rgba);
            out.insert(out.end(), {rgba[2], rgba[1], rgba[0], rgba[3]});
        }
    save(out, path);
}

void writeBmp(const Canvas &canvas, const std::string &path) {
    const int w = canvas.width(), h = canvas.height();
    const int rowBytes = (w * 3 + 3) & ~3;
    const uint32_t pixelBytes = uint32_t(rowBytes) * h;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + pixelBytes);
    put32(out, 0);
    put32(out, 54);  // where the pixels start
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, w);
    put32(out, h);  // positive: rows bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // no compression
    put32(out, pixelBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    uint8_t rgba[4];
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            canvas.pixel(x, y, rgba);
            // Composite over black so any stray transparency stays dark, never random.
            out.insert(out.end(), {uint8_t(rgba[2] * rgba[3] / 255), uint8_t(rgba[1] * rgba[3] / 255),
                                   uint8_t(rgba[0] * rgba[3] / 255)});
        }
        for (int pad = w * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    save(out, path);
}

void writePng(const Canvas &canvas, const std::string &path) {
    cairo_surface_flush(canvas.surface());
    if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

void makeFolders(const std::string &path) { std::filesystem::create_directories(path); }
