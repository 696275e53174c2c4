// How fast the engine draws the glow screen's busiest frame (a 640 x 480 background,
// 672 pegs of 16 x 16 with alpha, two panels, the pointer) and loads a 640 x 640 TGA,
// beside SDL2's own 2D renderer (OpenGL driver, batching on as SDL does by default)
// drawing the same frame.
//
// A frame as the game makes it: one peg changes colour, and the frame goes through the
// flip, which draws and shows only around what changed; SDL draws and presents its frame
// whole, as it must. Besides, every pixel drawn again (the first frame of a screen): the
// pegs as the glow screen draws them (colour by colour) and hole by hole, against SDL's
// frame without its present; the background alone shows the floor beneath such a frame.
// Frames are timed with pacing off, from the first draw to the end of glFinish.
#include <SDL.h>
#include <GL/gl.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "KGraphic.h"
#include "KWindow.h"
#include "PictureFiles.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

const int kColumns = 32, kRows = 21, kPens = 10, kWarmUp = 20, kFrames = 300, kLoads = 40;

// Median wall-clock time of one run, and the processor time of all the process's threads
// (the driver's rasteriser threads included) per run: on a busy machine the second shows
// the work itself.
struct Timing {
    double wallMs, cpuMs;
};

double processCpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Timing measure(int runs, const std::function<void()> &work) {
    std::vector<double> times;
    const double cpuStart = processCpuMs();
    for (int i = 0; i < runs; i++) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpu = (processCpuMs() - cpuStart) / runs;
    std::sort(times.begin(), times.end());
    return Timing{times[times.size() / 2], cpu};
}

// The art of the frame: a background with the panels below its screen part, ten pens
// of different colours with soft edges, and a pointer.
struct Art {
    Picture background{640, 640}, pointer{32, 32};
    std::vector<Picture> pens;
    Art() {
        background = Picture::pattern(640, 640);
        for (int p = 0; p < kPens; p++) {
            Picture pen(16, 16, Rgba{0, 0, 0, 0});
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++) {
                    const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
                    pen.at(x, y) = Rgba{uint8_t(25 * p), uint8_t(255 - 25 * p), 200, uint8_t(d < 49 ? 255 : d < 64 ? 128 : 0)};
                }
            pens.push_back(pen);
        }
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) pointer.at(x, y) = x + y < 32 ? kWhite : Rgba{0, 0, 0, 0};
    }
};

struct OurFigures {
    Timing changedFrame, worstFrame, screenOrder, holeOrder, floor, floorWithFlip, load;
};

OurFigures measureOurs(const Art &art, const TempDir &dir) {
    KWindow window;
    KWindow::createGameWindow(640, 480, 16, true, "Zimzam");
    KWindow::_maxFrameTime = 0;
    auto load = [&](const Picture &picture, const char *name) {
        writeBytes(dir.file(name), encodeTga(picture));
        auto g = std::make_unique<KGraphic>();
        g->loadPicture(dir.file(name).c_str(), true, false);
        return g;
    };
    std::unique_ptr<KGraphic> background = load(art.background, "back.tga"), pointer = load(art.pointer, "mouse.tga");
    std::vector<std::unique_ptr<KGraphic>> pens;
    for (int p = 0; p < kPens; p++) pens.push_back(load(art.pens[p], ("pen" + std::to_string(p) + ".tga").c_str()));

    int firstPen = 0;  // the pen of the hole in the top-left corner
    int shift = 0;     // turns every peg's colour at once
    auto penOf = [&](int c, int r) { return c == 0 && r == 0 ? firstPen : (c + r + shift) % kPens; };
    auto peg = [&](int c, int r) {
        pens[penOf(c, r)]->blitAlphaRect(0, 0, 16, 16, short(70 + 16 * c), short(37 + 16 * r), false, false);
    };
    auto draw = [&](bool colourByColour) {
        KGraphic::setDefaultWorldView();
        background->blitRect(0, 0, 640, 480, 0, 0, false, false);
        if (colourByColour) {
            for (int p = 0; p < kPens; p++)
                for (int c = 0; c < kColumns; c++)
                    for (int r = 0; r < kRows; r++)
                        if (penOf(c, r) == p) peg(c, r);
        } else {
            for (int c = 0; c < kColumns; c++)
                for (int r = 0; r < kRows; r++) peg(c, r);
        }
        pens[4]->blitAlphaRectFx(0, 0, 16, 16, 70 + 16 * 10, 37 + 16 * 10, 0, 1, 0.5f, false, false);
        background->blitAlphaRect(0, 493, 186, 574, 0, 5, false, false);
        background->blitAlphaRect(521, 487, 639, 639, 516, 330, false, false);
        pointer->blitAlphaRect(0, 0, 32, 32, 300, 200, false, false);
    };
    auto frame = [&](bool colourByColour) {
        draw(colourByColour);
        KGraphic::flushBlits();
        glFinish();
    };
    auto changedFrame = [&] {
        firstPen = 1 - firstPen;
        draw(true);
        KWindow::flipBackBuffer(false);
        glFinish();
    };
    // Every peg changed, drawn hole by hole (a texture switch per peg), through the flip.
    auto worstFrame = [&] {
        shift = 1 - shift;
        draw(false);
        KWindow::flipBackBuffer(false);
        glFinish();
    };
    auto floor = [&](bool flip) {
        KGraphic::setDefaultWorldView();
        background->blitRect(0, 0, 640, 480, 0, 0, false, false);
        KGraphic::touchFrame();  // drawn every time, though unchanged
        if (flip) KWindow::flipBackBuffer(false);
        KGraphic::flushBlits();
        glFinish();
    };
    OurFigures figures;
    for (int i = 0; i < kWarmUp; i++) changedFrame();
    figures.changedFrame = measure(kFrames, changedFrame);
    for (int i = 0; i < kWarmUp; i++) worstFrame();
    figures.worstFrame = measure(kFrames, worstFrame);
    shift = 0;
    for (int i = 0; i < kWarmUp; i++) frame(true);
    figures.screenOrder = measure(kFrames, [&] { frame(true); });
    figures.holeOrder = measure(kFrames, [&] { frame(false); });
    figures.floor = measure(kFrames, [&] { floor(false); });
    figures.floorWithFlip = measure(kFrames, [&] { floor(true); });

    KGraphic loaded;
    const std::string path = dir.file("back.tga");
    figures.load = measure(kLoads, [&] {
        loaded.loadPicture(path.c_str(), true, false);
        glFinish();
    });
    loaded.freePicture();
    return figures;
}

struct SdlFigures {
    Timing drawn, presented;
};

SdlFigures measureSdlRenderer(const Art &art) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a driver turns SDL's batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window *window = SDL_CreateWindow("yardstick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                          SDL_WINDOW_OPENGL);
    SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        fprintf(stderr, "SDL_Renderer unavailable: %s\n", SDL_GetError());
        return SdlFigures{{0, 0}, {0, 0}};
    }
    auto texture = [&](const Picture &p, SDL_BlendMode blend) {
        SDL_Texture *t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
        SDL_UpdateTexture(t, nullptr, p.pixels.data(), p.width * 4);
        SDL_SetTextureBlendMode(t, blend);
        return t;
    };
    SDL_Texture *background = texture(art.background, SDL_BLENDMODE_NONE);
    SDL_Texture *panels = texture(art.background, SDL_BLENDMODE_BLEND);
    SDL_Texture *pointer = texture(art.pointer, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Texture *> pens;
    for (const Picture &p : art.pens) pens.push_back(texture(p, SDL_BLENDMODE_BLEND));

    auto copy = [&](SDL_Texture *t, int x1, int y1, int x2, int y2, int dx, int dy) {
        const SDL_Rect from{x1, y1, x2 - x1, y2 - y1}, to{dx, dy, x2 - x1, y2 - y1};
        SDL_RenderCopy(renderer, t, &from, &to);
    };
    auto frame = [&](bool present) {
        copy(background, 0, 0, 640, 480, 0, 0);
        for (int c = 0; c < kColumns; c++)
            for (int r = 0; r < kRows; r++) copy(pens[(c + r) % kPens], 0, 0, 16, 16, 70 + 16 * c, 37 + 16 * r);
        SDL_SetTextureAlphaMod(pens[4], 128);
        copy(pens[4], 0, 0, 16, 16, 70 + 16 * 10, 37 + 16 * 10);
        SDL_SetTextureAlphaMod(pens[4], 255);
        copy(panels, 0, 493, 186, 574, 0, 5);
        copy(panels, 521, 487, 639, 639, 516, 330);
        copy(pointer, 0, 0, 32, 32, 300, 200);
        if (present)
            SDL_RenderPresent(renderer);
        else
            SDL_RenderFlush(renderer);
        glFinish();
    };
    for (int i = 0; i < kWarmUp; i++) frame(true);
    SdlFigures figures;
    figures.presented = measure(kFrames, [&] { frame(true); });
    figures.drawn = measure(kFrames, [&] { frame(false); });

    for (SDL_Texture *t : pens) SDL_DestroyTexture(t);
    SDL_DestroyTexture(pointer);
    SDL_DestroyTexture(panels);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return figures;
}

}  // namespace

int main() {
    double load[1] = {0};
    getloadavg(load, 1);
    TempDir dir;
    const Art art;
    const OurFigures ours = measureOurs(art, dir);
    const SdlFigures sdl = measureSdlRenderer(art);
    auto ratio = [](const char *what, const Timing &ours, const Timing &theirs, const char *target) {
        if (theirs.wallMs <= 0) return;
        printf("%-41s%8.2f      %8.2f      %s\n", what, ours.wallMs / theirs.wallMs, ours.cpuMs / theirs.cpuMs, target);
    };
    printf("                                         median wall   processor per run\n");
    printf("glow frame as the game makes it: one peg changed, through the flip\n");
    printf("  engine (drawn and shown where changed): %8.3f ms   %8.3f ms   (target at most 1.5 ms)\n",
           ours.changedFrame.wallMs, ours.changedFrame.cpuMs);
    printf("  SDL_Renderer/GL, batched, presented:    %8.3f ms   %8.3f ms\n", sdl.presented.wallMs,
           sdl.presented.cpuMs);
    ratio("  ratio engine / SDL:", ours.changedFrame, sdl.presented, "(target at most 0.4)");
    printf("worst frame: every peg changed, drawn hole by hole, through the flip\n");
    printf("  engine:                                 %8.3f ms   %8.3f ms\n", ours.worstFrame.wallMs,
           ours.worstFrame.cpuMs);
    ratio("  ratio engine / SDL drawn whole:", ours.worstFrame, sdl.drawn, "(target at most 1)");
    printf("every pixel drawn again, no flip\n");
    printf("  engine, as the screen draws:            %8.3f ms   %8.3f ms\n", ours.screenOrder.wallMs,
           ours.screenOrder.cpuMs);
    printf("  engine, pegs in hole order:             %8.3f ms   %8.3f ms\n", ours.holeOrder.wallMs,
           ours.holeOrder.cpuMs);
    printf("  SDL_Renderer/GL, batched:               %8.3f ms   %8.3f ms\n", sdl.drawn.wallMs, sdl.drawn.cpuMs);
    ratio("  ratio engine (screen order) / SDL:", ours.screenOrder, sdl.drawn, "");
    ratio("  ratio engine (hole order) / SDL:", ours.holeOrder, sdl.drawn, "");
    printf("floor: the background alone:             %8.3f ms   %8.3f ms\n", ours.floor.wallMs, ours.floor.cpuMs);
    printf("floor: the background and the flip:      %8.3f ms   %8.3f ms\n", ours.floorWithFlip.wallMs,
           ours.floorWithFlip.cpuMs);
    printf("load 640 x 640 TGA:                      %8.3f ms   %8.3f ms   (target at most 10 ms)\n", ours.load.wallMs, ours.load.cpuMs);
    printf("(machine load average at the start: %.2f)\n", load[0]);
    return 0;
}
