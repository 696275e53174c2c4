// The processor time of painting on the glow board, as a child does it in the real game:
// the package on its own X server, a visit to the monster screen first (its frames leave
// the heap as play leaves it), then the button held down while the pointer sweeps to and
// fro across the board, a step every 30 ms, for twenty seconds. The game's user and system
// time while painting, as a share of one core; in a window at 1x, and at 2x on a larger
// display.
#include <chrono>
#include <cstdio>
#include <string>

#include "GameSession.h"
#include "Processes.h"
#include "PlayDriver.h"

namespace {

bool measure(const char *what, int screenWidth, int screenHeight, const char *windowSize) {
    testsupport::GameOptions options;
    options.screenWidth = screenWidth;
    options.screenHeight = screenHeight;
    options.arguments = {std::string("--window-size=") + windowSize};
    testsupport::GameSession game(options);
    if (!testsupport::waitForMenu(game) || !testsupport::openMonsterScreen(game)) {
        fprintf(stderr, "%s: the monster screen never showed\n", what);
        return false;
    }
    testsupport::GameSession::sleepMs(2000);
    if (!testsupport::escapeToMenu(game) || !testsupport::openGlowScreen(game)) {
        fprintf(stderr, "%s: the glow screen never showed\n", what);
        return false;
    }
    const int row = 10, left = testsupport::holeX(1), right = testsupport::holeX(30);
    game.moveTo(left, testsupport::holeY(row));
    game.press();
    testsupport::GameSession::sleepMs(500);
    const testsupport::GameArea where = game.area();
    const double before = testsupport::processorSeconds(game.pid());
    const auto start = std::chrono::steady_clock::now();
    int x = left, step = 6, rowStep = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        x += step;
        if (x >= right || x <= left) {
            step = -step;
            rowStep = (rowStep + 1) % 8;  // a new row at each turn: new pegs all along
        }
        game.moveQuickly(where, x, testsupport::holeY(row + rowStep));
        testsupport::GameSession::sleepMs(30);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double share = (testsupport::processorSeconds(game.pid()) - before) / wall;
    game.release();
    // A figure for painting only counts if pegs were painted: a hole on the line against
    // one above it, which nothing touched.
    testsupport::GameSession::sleepMs(300);
    const testsupport::Screenshot shot = game.grab();
    const testsupport::Rgb painted = shot.game(testsupport::holeX(15), testsupport::holeY(row));
    const testsupport::Rgb empty = shot.game(testsupport::holeX(15), testsupport::holeY(row - 5));
    game.killGame();
    if (painted.r == empty.r && painted.g == empty.g && painted.b == empty.b) {
        fprintf(stderr, "%s: no peg was painted\n", what);
        return false;
    }
    printf("  %-28s %.1f %% of one core\n", what, share * 100);
    return true;
}

}  // namespace

int main() {
    printf("painting a line on the glow board after a visit to the monster screen (target: at most 5 %%):\n");
    bool ok = measure("window at 640 x 480:", 1280, 1024, "1");
    ok = measure("window at 1280 x 960:", 2560, 1440, "2") && ok;
    return ok ? 0 : 1;
}
