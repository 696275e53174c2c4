/*
 * Leads the user through the page-setup and print dialogs, then prints one page with the placed
 * parts on white. printMonster creates the session, the settings and the page format in turn and
 * leaves early through endPrinting when a step fails or is cancelled. generatePicture draws into
 * the back buffer and reads it back, and stagePicture cuts out the stage and widens its colours to
 * 16 bits. That drawing spoils the screen's picture, so printMonster redraws the screen at the
 * end.
 */
#include "MonsterPrint.h"

#include <GL/gl.h>

#include <memory>

#include "ButtonRelease.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KLanguage.h"
#include "KMiscTools.h"
#include "KPrinter.h"
#include "MonsterPieces.h"
#include "WonkyMonster.h"

static const int kScreenWidth = 640, kScreenHeight = 480;

void stagePicture(const uint8_t *screenBottomUp, uint16_t *picture) {
    for (int x = kStageLeft; x < kScreenWidth; x++) {
        for (int y = 0; y < kStageHeight; y++) {
            // glReadPixels delivers the bottom row first, so the rows are turned over here:
            // picture row 0 comes from row 479 of the buffer, and picture row 479 from row 0.
            const uint8_t *p = screenBottomUp + ((kScreenHeight - 1 - y) * kScreenWidth + x) * 4;
            uint16_t *c = picture + (y * kStageWidth + (x - kStageLeft)) * 3;
            // Scaling alone would turn 255 into 65280, just short of bare paper, so a pixel with
            // all three channels full is set to 65535 instead. A pixel of 255, 128, 0 becomes
            // 65280, 32768, 0.
            bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
            for (int i = 0; i < 3; i++) c[i] = white ? 65535 : static_cast<uint16_t>(p[i] * 256);
        }
    }
}

void generatePicture(HostPrintSession *session) {
    std::unique_ptr<uint8_t[]> screen(new uint8_t[kScreenWidth * kScreenHeight * 4]);
    std::unique_ptr<uint16_t[]> picture(new uint16_t[kStageWidth * kStageHeight * 3]);

    displayMonster(true);
    // Blits are gathered and drawn together: the picture must be complete before it is read.
    KGraphic::flushBlits();
    glFlush();
    // The fresh drawing is still in the back buffer, as nothing has been flipped since.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kScreenWidth, kScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, screen.get());

    stagePicture(screen.get(), picture.get());
    KPrinter::drawPicture(session, picture.get(), kStageWidth, kStageHeight);
}

// Printing ends here on every path: the message if there is one, then the game's own
// pointer again. The click that closed a dialog must not act on the screen behind it.
static void endPrinting(const char *message) {
    if (message) KMiscTools::messageBox(message, "");
    KInput::hidePointer();
    waitForButtonRelease();
}

// For use once all three objects exist; the earlier failures release only what had been created by
// then.
static void releaseAll(HostPageFormat *format, HostPrintSettings *settings, HostPrintSession *session) {
    KPrinter::release(format);
    KPrinter::release(settings);
    KPrinter::release(session);
}

void printMonster() {
    const char *jobName = "Zimzam.";
    // Every return below goes through endPrinting, which hides this pointer again.
    KInput::showPointer();

    HostPrintSession *session = nullptr;
    if (KPrinter::createSession(&session) != 0) return endPrinting(_("Impossible to initialize print session."));

    HostPrintSettings *settings = nullptr;
    if (KPrinter::createPrintSettings(session, &settings) != 0) {
        KPrinter::release(session);
        return endPrinting(_("Impossible to initialize print settings."));
    }
    KPrinter::setJobName(settings, jobName);

    HostPageFormat *format = nullptr;
    if (KPrinter::createPageFormat(session, &format) != 0) {
        KPrinter::release(settings);
        KPrinter::release(session);
        return endPrinting(_("Impossible to initialize page format."));
    }

    // A cancelled dialog says nothing; only a dialog that failed while not cancelled does.
    bool accepted = false;
    if (KPrinter::pageSetupDialog(session, format, &accepted) != 0 || !accepted) {
        releaseAll(format, settings, session);
        return endPrinting(accepted ? _("Impossible to display page setup dialog") : nullptr);
    }
    // Cleared so that the yes given to the first dialog cannot pass for an answer to this one.
    accepted = false;
    if (KPrinter::printDialog(session, settings, format, &accepted) != 0 || !accepted) {
        releaseAll(format, settings, session);
        return endPrinting(accepted ? _("Impossible to create print session dialog") : nullptr);
    }

    if (KPrinter::beginDocument(session, settings, format) != 0) {
        releaseAll(format, settings, session);
        return endPrinting(_("could not begin document printing"));
    }
    KPrinter::beginPage(session, format);
    generatePicture(session);
    KPrinter::endPage(session);
    KPrinter::endDocument(session);
    releaseAll(format, settings, session);
    endPrinting(nullptr);

    // The picture was drawn over the screen.
    KGraphic::setDefaultWorldView();
    if (surf_back) surf_back->blitRect(0, 0, 640, 480, 0, 0, false, false);
    displayMonster(false);
}
