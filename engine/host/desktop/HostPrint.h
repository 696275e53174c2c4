// Printing through the desktop: a print session with its print settings and page format,
// the page-setup and print dialogs (modal, above the game's window), and a document whose
// pages each carry one picture. The desktop's printing is GTK's: CUPS printers where a
// server runs, and Print to File everywhere.
// Tests replace the whole print system with hostSetPrintSystem to see every call and to
// make any step fail.
#pragma once

#include <cstdint>

struct HostPrintSession;
struct HostPrintSettings;
struct HostPageFormat;

// Calls that return int give 0 on success. Each object made is released exactly once, with
// the release of its kind; a session is released after its settings and page format.
class HostPrintSystem {
public:
    virtual ~HostPrintSystem() = default;

    virtual int createSession(HostPrintSession **session) = 0;
    // The desktop's default print settings and page format.
    virtual int createPrintSettings(HostPrintSession *session, HostPrintSettings **settings) = 0;
    virtual void setJobName(HostPrintSettings *settings, const char *name) = 0;
    // The file name Print to File offers, in the user's documents folder.
    virtual void suggestFileName(HostPrintSettings *, const char *) {}
    virtual int createPageFormat(HostPrintSession *session, HostPageFormat **format) = 0;

    // The dialogs set accepted to false when the user cancels and true when the user
    // confirms; a dialog that fails leaves accepted true and returns non-zero.
    virtual int pageSetupDialog(HostPrintSession *session, HostPageFormat *format, bool *accepted) = 0;
    virtual int printDialog(HostPrintSession *session, HostPrintSettings *settings, HostPageFormat *format,
                            bool *accepted) = 0;

    // A document for the printer chosen in the print dialog.
    virtual int beginDocument(HostPrintSession *session, HostPrintSettings *settings, HostPageFormat *format) = 0;
    virtual void beginPage(HostPrintSession *session, HostPageFormat *format) = 0;
    // Puts a picture on the page, one point per pixel, centred on the printable area.
    // rgb holds width x height pixels, top row first, three 16-bit channels each: a pixel
    // of 65535 on all three is left as paper; any other channel prints as its high byte.
    virtual void drawPicture(HostPrintSession *session, const uint16_t *rgb, int width, int height) = 0;
    virtual void endPage(HostPrintSession *session) = 0;
    // Sends the document to the printer (or the file) and waits until it has gone.
    virtual void endDocument(HostPrintSession *session) = 0;

    virtual void releaseSession(HostPrintSession *session) = 0;
    virtual void releaseSettings(HostPrintSettings *settings) = 0;
    virtual void releasePageFormat(HostPageFormat *format) = 0;
};

// The print system in use: the desktop's, unless a test has set another.
HostPrintSystem &hostPrintSystem();
// Null puts the desktop's back.
void hostSetPrintSystem(HostPrintSystem *system);
