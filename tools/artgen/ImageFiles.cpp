/*
 * Turns canvases into TGA, BMP and PNG files and loads such files back into a new canvas. The TGA
 * and BMP writers build the whole file in a byte vector, header first, and hand it to save(),
 * while PNG goes through cairo. readPicture tells a PNG by its name and the other two by their
 * header bytes, so the header values written here and the tests made there must change together. A
 * file that cannot be opened, written or recognised ends in a std::runtime_error.
 */
#include "ImageFiles.h"

#include "Canvas.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

// Low byte first, as both formats want: 640 (0x0280) becomes 80 02. Bits above the sixteenth are
// dropped.
void put16(std::vector<uint8_t> &out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<uint8_t> &out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The file is closed even after a short write, and the result of closing counts too, since
// buffered bytes may only reach the disk then.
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
    // 0x28 is 0x20 (top row first) plus 8 (alpha bits). readPicture insists on the 0x20 bit and on
    // the 32 before it.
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
    // BMP rows are padded to a multiple of 4 bytes: a width of 270 gives 810 bytes, and (810 + 3)
    // & ~3 = 812.
    const int rowBytes = (w * 3 + 3) & ~3;
    const uint32_t pixelBytes = uint32_t(rowBytes) * h;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header.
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
    // Finishes any pending drawing so the surface's memory is current.
    cairo_surface_flush(canvas.surface());
    if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

void makeFolders(const std::string &path) { std::filesystem::create_directories(path); }

namespace {

std::vector<uint8_t> load(const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) throw std::runtime_error("cannot read " + path);
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(f);
    return bytes;
}

// No bounds check here: the caller must know that at + 1 lies inside the vector, as readPicture
// does by testing the size first.
unsigned get16(const std::vector<uint8_t> &in, size_t at) { return in[at] | (in[at + 1] << 8); }
uint32_t get32(const std::vector<uint8_t> &in, size_t at) { return get16(in, at) | (uint32_t(get16(in, at + 2)) << 16); }

// Stores one straight-alpha pixel into the canvas's premultiplied surface.
void setPixel(Canvas &canvas, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t *data = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    // Premultiplied means each colour is scaled by alpha: 200 at alpha 128 is stored as 200 * 128
    // / 255 = 100.
    uint32_t argb = (uint32_t(a) << 24) | (uint32_t(r * a / 255) << 16) | (uint32_t(g * a / 255) << 8) | uint32_t(b * a / 255);
    *reinterpret_cast<uint32_t *>(data + size_t(y) * stride + size_t(x) * 4) = argb;
}

}  // namespace

std::unique_ptr<Canvas> readPicture(const std::string &path) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) {
        // On failure cairo returns an error surface rather than null, so the status is what to
        // test, and the surface is destroyed on both paths.
        cairo_surface_t *png = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(png);
            throw std::runtime_error("cannot read " + path);
        }
        auto canvas = std::make_unique<Canvas>(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
        cairo_set_source_surface(canvas->cr(), png, 0, 0);
        cairo_paint(canvas->cr());
        cairo_surface_destroy(png);
        return canvas;
    }
    const std::vector<uint8_t> in = load(path);
    const bool tga = in.size() >= 18 && in[2] == 2 && in[16] == 32 && (in[17] & 0x20);
    const bool bmp = in.size() >= 54 && in[0] == 'B' && in[1] == 'M' && get16(in, 28) == 24 && get32(in, 30) == 0;
    if (!tga && !bmp) throw std::runtime_error("not a picture of ours: " + path);
    // A BMP stored top-down has a negative height, which the h <= 0 test below turns away.
    const int w = int(tga ? get16(in, 12) : get32(in, 18)), h = int(tga ? get16(in, 14) : get32(in, 22));
    // A TGA's first byte is the length of an id field between header and pixels; writeTga leaves
    // it 0, so its pixels start at 18.
    const size_t start = tga ? 18 + in[0] : get32(in, 10);
    const size_t rowBytes = tga ? size_t(w) * 4 : (size_t(w) * 3 + 3) & ~size_t(3);
    // Must come before the loop, which indexes without checks. A 235 x 280 TGA needs 18 + 940 *
    // 280 = 263218 bytes.
    if (w <= 0 || h <= 0 || start + rowBytes * h > in.size()) throw std::runtime_error("torn picture: " + path);
    auto canvas = std::make_unique<Canvas>(w, h);
    // setPixel writes straight into the surface's memory, so cairo has to be flushed before and
    // told afterwards that the pixels changed.
    cairo_surface_flush(canvas->surface());
    for (int y = 0; y < h; ++y) {
        // Our TGAs run from the top, our BMPs from the bottom.
        const uint8_t *row = &in[start + rowBytes * size_t(tga ? y : h - 1 - y)];
        for (int x = 0; x < w; ++x) {
            const uint8_t *p = row + x * (tga ? 4 : 3);
            setPixel(*canvas, x, y, p[2], p[1], p[0], tga ? p[3] : 255);
        }
    }
    cairo_surface_mark_dirty(canvas->surface());
    return canvas;
}
