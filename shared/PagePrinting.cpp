/*
 * Prints a page by way of two dialogs and turns screen pixels into colours for printing. printPage
 * makes the session, settings and page format in that order, shows the page setup and then the
 * print dialog, and calls drawPage between beginPage and endPage. Each way out releases what was
 * made so far before endPrinting hides the pointer again.
 */
#include "PagePrinting.h"

#include <cstddef>

#include "ButtonRelease.h"
#include "KInput.h"
#include "KLanguage.h"
#include "KMiscTools.h"
#include "KPrinter.h"

// Printing ends here on every path: the message if there is one, then the game's own
// pointer again. The click that closed a dialog must not act on the screen behind it.
static void endPrinting(const char *message) {
    if (message) KMiscTools::messageBox(message, "");
    KInput::hidePointer();
    waitForButtonRelease();
}

static void releaseAll(HostPageFormat *format, HostPrintSettings *settings, HostPrintSession *session) {
    KPrinter::release(format);
    KPrinter::release(settings);
    KPrinter::release(session);
}

void printPage(const char *fileName, void (*drawPage)(HostPrintSession *session)) {
    const char *jobName = "Zimzam.";
    KInput::showPointer();

    HostPrintSession *session = nullptr;
    if (KPrinter::createSession(&session) != 0) return endPrinting(_("Impossible to initialize print session."));

    HostPrintSettings *settings = nullptr;
    if (KPrinter::createPrintSettings(session, &settings) != 0) {
        KPrinter::release(session);
        return endPrinting(_("Impossible to initialize print settings."));
    }
    KPrinter::setJobName(settings, jobName);
    KPrinter::suggestFileName(settings, fileName);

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
    // The first dialog left this true, so it is cleared before the second one reports its own
    // answer.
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
    drawPage(session);
    KPrinter::endPage(session);
    KPrinter::endDocument(session);
    releaseAll(format, settings, session);
    endPrinting(nullptr);
}

// Reads four bytes a pixel from a screen 640 wide and writes three values a pixel, dropping the
// fourth byte. Nothing is clipped: the rectangle must lie within the screen, and picture needs
// room for width * height * 3 values.
void printColours(const uint8_t *screen, int x, int y, int width, int height, uint16_t *picture) {
    const int screenWidth = 640;
    for (int row = 0; row < height; row++) {
        for (int column = 0; column < width; column++) {
            const uint8_t *p = screen + (size_t(y + row) * screenWidth + x + column) * 4;
            uint16_t *c = picture + (size_t(row) * width + column) * 3;
            const bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
            // Times 256, a full 255 reaches only 65280, so pure white is set to 65535 outright. A
            // pixel of 255, 255, 254 is not pure white and becomes 65280, 65280, 65024.
            for (int i = 0; i < 3; i++) c[i] = white ? 65535 : static_cast<uint16_t>(p[i] * 256);
        }
    }
}
