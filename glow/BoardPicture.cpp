#include "BoardPicture.h"

#include <algorithm>
#include <memory>

#include "BoardDrawing.h"
#include "BoardWork.h"
#include "KGraphic.h"
#include "KPrinter.h"
#include "KWindow.h"
#include "KeptWork.h"
#include "PagePrinting.h"

// The frame around the holes, with a little of its shadow.
const PictureArea kBoardPicture = {48, 15, 556, 380};

void drawBoardForKeeping(const GlowPictures &pictures, int board) {
    KGraphic::setDefaultWorldView();
    pictures.background->blitRect(0, 0, 640, 480, 0, 0);
    drawPegs(pictures, board);
}

void keepBoardPicture(const GlowPictures &pictures, int board, Camera &camera) {
    drawBoardForKeeping(pictures, board);
    keepPicture(camera, "Twinkla", kBoardPicture, wrapKeptWork(kBoardWorkKind, boardWork(board)));
}

// The print dialogs hand the page over without a way to pass the board along.
static const GlowPictures *picturesBeingPrinted = nullptr;
static int boardBeingPrinted = 0;

static void drawBoardPage(HostPrintSession *session) {
    const int screenWidth = 640, screenHeight = 480;
    const PictureArea &a = kBoardPicture;
    std::unique_ptr<uint8_t[]> screen(new uint8_t[screenWidth * screenHeight * 4]);
    std::unique_ptr<uint16_t[]> picture(new uint16_t[size_t(a.width) * a.height * 3]);
    drawBoardForKeeping(*picturesBeingPrinted, boardBeingPrinted);
    // A screen that cannot be read leaves the paper blank rather than printing noise.
    if (!KWindow::readGamePicture(screen.get())) std::fill_n(screen.get(), screenWidth * screenHeight * 4, 255);
    printColours(screen.get(), a.x, a.y, a.width, a.height, picture.get());
    KPrinter::drawPicture(session, picture.get(), a.width, a.height);
}

void printBoard(const GlowPictures &pictures, int board) {
    picturesBeingPrinted = &pictures;
    boardBeingPrinted = board;
    printPage("zimzam-twinkla.pdf", drawBoardPage);
    picturesBeingPrinted = nullptr;
}
