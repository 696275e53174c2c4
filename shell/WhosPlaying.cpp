#include "WhosPlaying.h"

#include <algorithm>

#include "ChildAnimals.h"
#include "Children.h"
#include "DailyPlayTime.h"
#include "FreshKeys.h"
#include "GameGlobals.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KWindow.h"
#include "TabStops.h"

namespace {

// Animal sides tried, largest first; even the smallest is a good fingertip.
const short kSides[] = {128, 112, 96, 80, 64, 52, 44};
const short kGap = 12;
// How long the picked animal says hello before the menu comes.
const uint32_t kHelloMs = 700;

struct Grid {
    short side, columns, rows;
};

Grid gridFor(int count) {
    Grid grid{kSides[0], 1, 1};
    for (short side : kSides) {
        short columns = short(std::max(1, std::min(count, (640 - kGap) / (side + kGap))));
        short rows = short((count + columns - 1) / columns);
        grid = Grid{side, columns, rows};
        if (rows * (side + kNameHeight + kGap) + kGap <= 480) break;
    }
    return grid;
}

struct Screen {
    KGraphic *backdrop = nullptr;
    KGraphic *animals = nullptr;
    KGraphic *names[kMostChildren] = {};
    KSound *hello = nullptr;
    bool resting[kMostChildren] = {};
};

// Draws a frame; the caller set the default world view first, which pumps an event.
void drawScreen(const Screen &screen, int over, int picked, float helloPhase) {
    if (screen.backdrop) screen.backdrop->blitRect(0, 0, 640, 480, 0, 0, false, false);
    for (int i = 0; i < childCount; i++) {
        AnimalCell cell = whosPlayingCell(i, childCount);
        if (i == over && !screen.resting[i])
            KGraphic::drawRect(cell.x - 6, cell.y - 6, cell.x + cell.size + 6, cell.y + cell.size + kNameHeight + 4,
                               1.0f, 0.82f, 0.25f, 0.55f);
        short grow = i == picked ? short(cell.size * 0.12f * helloPhase) : 0;
        drawAnimal(screen.animals, children[i].animal, short(cell.x - grow / 2), short(cell.y - grow / 2),
                   short(cell.size + grow), screen.resting[i] ? 0.3f : 1.0f);
        if (KGraphic *name = screen.names[i]) {
            short left = short(cell.x + cell.size / 2 - name->getWidth() / 2);
            name->blitAlphaRectFx(0, 0, name->getWidth(), name->getHeight(), left, short(cell.y + cell.size + 1), 0, 1,
                                  screen.resting[i] ? 0.5f : 1.0f, false, false);
        }
    }
}

void openScreen(Screen &screen) {
    screen.backdrop = loadGamePicture("data\\gfx\\whosplaying.bmp");
    screen.animals = loadAnimalSheet();
    const AnimalCell first = whosPlayingCell(0, childCount);
    const int nameWidth = first.size + kGap - 2;
    TabStops stops;
    for (int i = 0; i < childCount; i++) {
        screen.names[i] = new KGraphic();
        if (!screen.names[i]->loadText(children[i].name.c_str(), kNameHeight - 4, nameWidth))
            deleteAndClear(screen.names[i]);
        screen.resting[i] = childsDayUsedUp(i);
        AnimalCell cell = whosPlayingCell(i, childCount);
        stops.add(cell.x + cell.size / 2, cell.y + cell.size / 2);
    }
    stops.use();
    screen.hello = new KSound();
    screen.hello->loadSample(KMiscTools::makeFilePath("data\\audio\\hello.ogg"), 100, false, 1);
}

void closeScreen(Screen &screen) {
    deleteAndClear(screen.backdrop);
    deleteAndClear(screen.animals);
    for (KGraphic *&name : screen.names) deleteAndClear(name);
    deleteAndClear(screen.hello);
    KInput::setTabStops(nullptr, 0);
}

// The picked child says hello: the animal grows a little and back while the sound plays.
void sayHello(Screen &screen, int picked) {
    screen.hello->playSample();
    const uint32_t start = KMiscTools::getMilliseconds();
    for (uint32_t elapsed = 0; elapsed < kHelloMs && !KWindow::isQuit();
         elapsed = KMiscTools::getMilliseconds() - start) {
        float phase = float(elapsed) / kHelloMs;
        KGraphic::setDefaultWorldView();
        drawScreen(screen, -1, picked, phase < 0.5f ? 2 * phase : 2 - 2 * phase);
        KWindow::flipBackBuffer(true);
    }
}

}  // namespace

AnimalCell whosPlayingCell(int i, int count) {
    if (count < 1) count = 1;
    const Grid grid = gridFor(count);
    const int row = i / grid.columns, column = i % grid.columns;
    // The last row, when short, is centred under the others.
    const int inRow = row == grid.rows - 1 ? count - row * grid.columns : grid.columns;
    const int rowWidth = inRow * (grid.side + kGap) - kGap;
    const int height = grid.rows * (grid.side + kNameHeight + kGap) - kGap;
    return AnimalCell{short((640 - rowWidth) / 2 + column * (grid.side + kGap)),
                      short((480 - height) / 2 + row * (grid.side + kNameHeight + kGap)), grid.side};
}

int childAtPoint(short x, short y, int count) {
    for (int i = 0; i < count; i++) {
        AnimalCell cell = whosPlayingCell(i, count);
        if (x >= cell.x && x < cell.x + cell.size && y >= cell.y && y < cell.y + cell.size + kNameHeight) return i;
    }
    return -1;
}

int doWhosPlaying() {
    Screen screen;
    openScreen(screen);
    FreshKeys keys;
    holdKeysDownNow(keys);
    // A press counts only when it starts here: the tap that opened the screen does not pick.
    bool buttonWasDown = true;
    int picked = -1;
    while (picked < 0 && !KWindow::isQuit()) {
        // The event pumped here may move the pointer (a Tab) and press the button at once:
        // where it is and the button are read together after it.
        KGraphic::setDefaultWorldView();
        const short x = KInput::getMouseX(), y = KInput::getMouseY();
        const bool down = KInput::getLeftButtonState();
        const int over = childAtPoint(x, y, childCount);
        drawScreen(screen, over, -1, 0);
        drawPointer();
        int wanted = down && !buttonWasDown ? over : -1;
        buttonWasDown = down;
        for (int k = 0; k < 9; k++)
            if (freshPress(keys, EKeyboardLayout(K_KEY_1 + k)) && k < childCount) wanted = k;
        if (wanted >= 0 && !screen.resting[wanted]) picked = wanted;
        KWindow::flipBackBuffer(true);
    }
    if (picked >= 0) sayHello(screen, picked);
    closeScreen(screen);
    return KWindow::isQuit() ? -1 : picked;
}
