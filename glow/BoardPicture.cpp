#include "BoardPicture.h"

#include <algorithm>
#include <memory>

#include "KGraphic.h"
#include "KPrinter.h"
#include "KWindow.h"
#include "PagePrinting.h"
#include "Twinkla.h"

// The frame around the holes, with a little of its shadow.
const PictureArea kBoardPicture = {48, 15, 556, 380};

void drawBoardForKeeping(TwinklaVisit &visit) {
    KGraphic::setDefaultWorldView();
    visit.pictures.background->blitRect(0, 0, 640, 480, 0, 0);
    drawPegs(visit);
}

void keepBoardPicture(TwinklaVisit &visit) {
    drawBoardForKeeping(visit);
    keepPicture(visit.camera, "Twinkla", kBoardPicture);
}

// The print dialogs hand the page over without a way to pass the visit along.
static TwinklaVisit *visitBeingPrinted = nullptr;

static void drawBoardPage(HostPrintSession *session) {
    const int screenWidth = 640, screenHeight = 480;
    const PictureArea &a = kBoardPicture;
    std::unique_ptr<uint8_t[]> screen(new uint8_t[screenWidth * screenHeight * 4]);
    std::unique_ptr<uint16_t[]> picture(new uint16_t[size_t(a.width) * a.height * 3]);
    drawBoardForKeeping(*visitBeingPrinted);
    // A screen that cannot be read leaves the paper blank rather than printing noise.
    if (!KWindow::readGamePicture(screen.get())) std::fill_n(screen.get(), screenWidth * screenHeight * 4, 255);
    printColours(screen.get(), a.x, a.y, a.width, a.height, picture.get());
    KPrinter::drawPicture(session, picture.get(), a.width, a.height);
}

void printBoard(TwinklaVisit &visit) {
    visitBeingPrinted = &visit;
    printPage("zimzam-twinkla.pdf", drawBoardPage);
    visitBeingPrinted = nullptr;
}
