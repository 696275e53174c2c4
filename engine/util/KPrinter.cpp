/*
 * Forwards each printing step to the object hostPrintSystem() gives, asked for anew on every call,
 * so no state is kept here. A session comes first, since settings, page format and dialogs all
 * take it. Pages then go between beginDocument and endDocument, each picture between beginPage and
 * endPage. The order is not checked here, and int results come back unchanged.
 */
#include "KPrinter.h"

#include "HostPrint.h"

int KPrinter::createSession(HostPrintSession **session) {
    *session = nullptr;
    // The caller's pointer was cleared first, so it holds null, not an old value, unless the host
    // sets it.
    return hostPrintSystem().createSession(session);
}

int KPrinter::createPrintSettings(HostPrintSession *session, HostPrintSettings **settings) {
    *settings = nullptr;
    return hostPrintSystem().createPrintSettings(session, settings);
}

void KPrinter::setJobName(HostPrintSettings *settings, const char *name) {
    hostPrintSystem().setJobName(settings, name);
}

void KPrinter::suggestFileName(HostPrintSettings *settings, const char *fileName) {
    hostPrintSystem().suggestFileName(settings, fileName);
}

int KPrinter::createPageFormat(HostPrintSession *session, HostPageFormat **format) {
    *format = nullptr;
    return hostPrintSystem().createPageFormat(session, format);
}

int KPrinter::pageSetupDialog(HostPrintSession *session, HostPageFormat *format, bool *accepted) {
    return hostPrintSystem().pageSetupDialog(session, format, accepted);
}

int KPrinter::printDialog(HostPrintSession *session, HostPrintSettings *settings, HostPageFormat *format,
                          bool *accepted) {
    return hostPrintSystem().printDialog(session, settings, format, accepted);
}

int KPrinter::beginDocument(HostPrintSession *session, HostPrintSettings *settings, HostPageFormat *format) {
    return hostPrintSystem().beginDocument(session, settings, format);
}

void KPrinter::beginPage(HostPrintSession *session, HostPageFormat *format) {
    hostPrintSystem().beginPage(session, format);
}

void KPrinter::drawPicture(HostPrintSession *session, const uint16_t *rgb, int width, int height) {
    hostPrintSystem().drawPicture(session, rgb, width, height);
}

void KPrinter::endPage(HostPrintSession *session) {
    hostPrintSystem().endPage(session);
}

void KPrinter::endDocument(HostPrintSession *session) {
    hostPrintSystem().endDocument(session);
}

// The release overloads differ only in pointer type, so a bare nullptr would be ambiguous and not
// compile.
void KPrinter::release(HostPrintSession *session) {
    hostPrintSystem().releaseSession(session);
}

void KPrinter::release(HostPrintSettings *settings) {
    hostPrintSystem().releaseSettings(settings);
}

void KPrinter::release(HostPageFormat *format) {
    hostPrintSystem().releasePageFormat(format);
}
