// Printing through the desktop's print service: a session with its print settings and page
// format, the page-setup and print dialogs, and a document of pages that each carry one
// picture. Calls that return int give 0 on success; every object made is released once.
#pragma once

#include <cstdint>

struct HostPrintSession;
struct HostPrintSettings;
struct HostPageFormat;

class KPrinter {
public:
    static int createSession(HostPrintSession **session);
    // The desktop's default print settings and page format.
    static int createPrintSettings(HostPrintSession *session, HostPrintSettings **settings);
    static void setJobName(HostPrintSettings *settings, const char *name);
    // The name Print to File offers for the file, in the user's documents folder.
    static void suggestFileName(HostPrintSettings *settings, const char *fileName);
    static int createPageFormat(HostPrintSession *session, HostPageFormat **format);

    // Modal dialogs above the game's window; accepted tells whether the user confirmed.
    // The game's window receives none of the clicks and keys given meanwhile.
    static int pageSetupDialog(HostPrintSession *session, HostPageFormat *format, bool *accepted);
    static int printDialog(HostPrintSession *session, HostPrintSettings *settings, HostPageFormat *format,
                           bool *accepted);

    static int beginDocument(HostPrintSession *session, HostPrintSettings *settings, HostPageFormat *format);
    static void beginPage(HostPrintSession *session, HostPageFormat *format);
    // One point per pixel, centred on the printable area; rgb holds three 16-bit channels
    // a pixel, top row first, and pure white (65535 on all three) is left as paper.
    static void drawPicture(HostPrintSession *session, const uint16_t *rgb, int width, int height);
    static void endPage(HostPrintSession *session);
    static void endDocument(HostPrintSession *session);

    static void release(HostPrintSession *session);
    static void release(HostPrintSettings *settings);
    static void release(HostPageFormat *format);
};
