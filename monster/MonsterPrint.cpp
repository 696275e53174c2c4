#include "MonsterPrint.h"

#include <algorithm>
#include <memory>

#include "KPrinter.h"
#include "KWindow.h"
#include "MonsterPieces.h"
#include "PagePrinting.h"

static const int kScreenWidth = 640, kScreenHeight = 480;

void stagePicture(const uint8_t *screen, uint16_t *picture) {
    printColours(screen, kStageLeft, 0, kStageWidth, kStageHeight, picture);
}

void generatePicture(HostPrintSession *session) {
    std::unique_ptr<uint8_t[]> screen(new uint8_t[kScreenWidth * kScreenHeight * 4]);
    std::unique_ptr<uint16_t[]> picture(new uint16_t[kStageWidth * kStageHeight * 3]);
    displayMonster(true);
    // A screen that cannot be read leaves the paper blank rather than printing noise.
    if (!KWindow::readGamePicture(screen.get())) std::fill_n(screen.get(), kScreenWidth * kScreenHeight * 4, 255);
    stagePicture(screen.get(), picture.get());
    KPrinter::drawPicture(session, picture.get(), kStageWidth, kStageHeight);
}

bool printAsked = false;

void printMonster() {
    printPage("zimzam-monster.pdf", generatePicture);
}
