/*
 * Implements the print system over GTK's Unix print dialogs and print jobs, drawing each page with
 * cairo. A session comes first, since creating it starts GTK; the dialogs then fill in the page
 * format, the settings and the session's printer. beginDocument opens a job and its surface from
 * those three, each page is sized, drawn and shown in turn, and endDocument closes the surface
 * before sending the job. Callers reach all this through a replaceable pointer that starts at the
 * desktop's own object.
 */
#include "HostPrint.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <string>

#include "HostDialogInternal.h"
#include "HostPaths.h"

// Holds one reference each to the printer, job and page setup, while the surface is borrowed from
// the job. The printer outlives a document, so one choice in the dialog can serve several; the
// other four fields are set by beginDocument and cleared by closeDocument.
struct HostPrintSession {
    GtkPrinter *printer = nullptr;  // chosen in the print dialog
    GtkPrintJob *job = nullptr;
    cairo_surface_t *surface = nullptr;
    cairo_t *page = nullptr;
    GtkPageSetup *pageSetup = nullptr;  // the document's paper, orientation and margins
};

struct HostPrintSettings {
    GtkPrintSettings *gtk = nullptr;
    std::string jobName;
};

struct HostPageFormat {
    GtkPageSetup *gtk = nullptr;
};

// Print to File suggests a file in the user's documents folder, or the home folder when
// there is none: never wherever the program happened to be started.
static void suggestOutputFile(GtkPrintSettings *settings, const char *fileName) {
    std::string folder;
    const char *documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    if (documents && g_file_test(documents, G_FILE_TEST_IS_DIR)) {
        folder = documents;
    } else {
        char home[4096];
        // With neither folder to be found the settings stay untouched, so nothing is suggested.
        if (!hostHomeFolder(home, sizeof home)) return;
        folder = home;
    }
    std::string path = folder + "/" + fileName;
    // GTK wants the output place as a URI; a path that cannot be converted gives null, and then no
    // suggestion is made.
    gchar *uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (!uri) return;
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    g_free(uri);
}

// Runs from the main loop when sending has ended, with or without an error, and releases the wait
// in endDocument.
static void jobSent(GtkPrintJob *, gpointer done, const GError *) {
    *static_cast<bool *>(done) = true;
}

// Ends the page drawing and frees the document; safe to call twice.
static void closeDocument(HostPrintSession *session) {
    // The order matters: the drawing context goes first, then finishing the surface writes out
    // what is left of the document, and only then may the job that owns the surface be let go.
    // Each pointer is cleared, so a half-built document can be closed here too.
    if (session->page) cairo_destroy(session->page);
    session->page = nullptr;
    if (session->surface) cairo_surface_finish(session->surface);
    session->surface = nullptr;  // the job owns it
    if (session->job) g_object_unref(session->job);
    session->job = nullptr;
    if (session->pageSetup) g_object_unref(session->pageSetup);
    session->pageSetup = nullptr;
}

namespace {

class DesktopPrintSystem : public HostPrintSystem {
public:
    int createSession(HostPrintSession **session) override {
        // The only place in this class that starts GTK, so a session must exist before the other
        // calls. On failure *session is left as it was.
        if (!hostStartGtk()) return -1;
        *session = new HostPrintSession();
        return 0;
    }

    int createPrintSettings(HostPrintSession *, HostPrintSettings **settings) override {
        *settings = new HostPrintSettings();
        (*settings)->gtk = gtk_print_settings_new();
        return 0;
    }

    void setJobName(HostPrintSettings *settings, const char *name) override { settings->jobName = name; }

    void suggestFileName(HostPrintSettings *settings, const char *fileName) override {
        suggestOutputFile(settings->gtk, fileName);
    }

    int createPageFormat(HostPrintSession *, HostPageFormat **format) override {
        *format = new HostPageFormat();
        (*format)->gtk = gtk_page_setup_new();
        return 0;
    }

    int pageSetupDialog(HostPrintSession *, HostPageFormat *format, bool *accepted) override {
        GtkWidget *dialog = gtk_page_setup_unix_dialog_new(nullptr, nullptr);
        auto *setup = GTK_PAGE_SETUP_UNIX_DIALOG(dialog);
        gtk_page_setup_unix_dialog_set_page_setup(setup, format->gtk);
        // The answer is read before the dialog goes; runAboveGame destroys it.
        g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog *d, int response, gpointer f) {
                             // Cancelling or closing the dialog leaves the caller's page format
                             // unchanged.
                             if (response != GTK_RESPONSE_OK) return;
                             auto *pageFormat = static_cast<HostPageFormat *>(f);
                             GtkPageSetup *chosen =
                                 gtk_page_setup_unix_dialog_get_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(d));
                             g_object_unref(pageFormat->gtk);
                             // The chosen setup belongs to the dialog, which is about to be
                             // destroyed, so the format keeps its own copy.
                             pageFormat->gtk = gtk_page_setup_copy(chosen);
                         }),
                         format);
        *accepted = hostRunAboveGame(dialog) == GTK_RESPONSE_OK;
        return 0;
    }

    int printDialog(HostPrintSession *session, HostPrintSettings *settings, HostPageFormat *format,
                    bool *accepted) override {
        GtkWidget *dialog = gtk_print_unix_dialog_new(nullptr, nullptr);
        auto *print = GTK_PRINT_UNIX_DIALOG(dialog);
        gtk_print_unix_dialog_set_settings(print, settings->gtk);
        gtk_print_unix_dialog_set_page_setup(print, format->gtk);
        // Carries both objects through the signal's single data pointer. It can live on the stack
        // because the dialog is run and destroyed before this method returns.
        struct Answer {
            HostPrintSession *session;
            HostPrintSettings *settings;
        } answer = {session, settings};
        g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog *d, int response, gpointer a) {
                             if (response != GTK_RESPONSE_OK) return;
                             auto *answer = static_cast<Answer *>(a);
                             auto *print = GTK_PRINT_UNIX_DIALOG(d);
                             GtkPrinter *printer = gtk_print_unix_dialog_get_selected_printer(print);
                             if (answer->session->printer) g_object_unref(answer->session->printer);
                             // The printer is the dialog's, so the session takes its own reference
                             // to keep it afterwards. Confirming with none selected clears an
                             // earlier choice, which makes the method return -1 with accepted
                             // still true.
                             answer->session->printer = printer ? GTK_PRINTER(g_object_ref(printer)) : nullptr;
                             g_object_unref(answer->settings->gtk);
                             // Unlike the printer, these settings arrive as a new object owned by
                             // the caller, so they replace the old ones without another reference.
                             answer->settings->gtk = gtk_print_unix_dialog_get_settings(print);
                         }),
                         &answer);
        *accepted = true;
        int response = hostRunAboveGame(dialog);
        if (response != GTK_RESPONSE_OK) {
            *accepted = false;
            return 0;
        }
        // Print pressed with no printer to print on.
        return session->printer ? 0 : -1;
    }

    int beginDocument(HostPrintSession *session, HostPrintSettings *settings, HostPageFormat *format) override {
        if (!session->printer) return -1;
        // A document still open in this session is dropped unsent before the new one starts.
        closeDocument(session);
        // Copied so that later changes to the caller's format cannot alter the margins and paper
        // size of a document already under way.
        session->pageSetup = gtk_page_setup_copy(format->gtk);
        session->job = gtk_print_job_new(settings->jobName.c_str(), session->printer, settings->gtk,
                                         session->pageSetup);
        GError *error = nullptr;
        session->surface = gtk_print_job_get_surface(session->job, &error);
        if (!session->surface) {
            if (error) g_error_free(error);
            // The job and page setup already exist at this point; closing releases them and leaves
            // the session ready for another try.
            closeDocument(session);
            return -1;
        }
        session->page = cairo_create(session->surface);
        return 0;
    }

    void beginPage(HostPrintSession *session, HostPageFormat *) override {
        if (!session->surface) return;
        // A landscape page is a landscape sheet in the document.
        double width = gtk_page_setup_get_paper_width(session->pageSetup, GTK_UNIT_POINTS);
        double height = gtk_page_setup_get_paper_height(session->pageSetup, GTK_UNIT_POINTS);
        // The size must be set before anything is drawn on the page. It is the whole sheet, not
        // the printable area, because drawPicture adds the margins itself. Other surface types
        // keep the size they were made with.
        switch (cairo_surface_get_type(session->surface)) {
        case CAIRO_SURFACE_TYPE_PDF:
            cairo_pdf_surface_set_size(session->surface, width, height);
            break;
        case CAIRO_SURFACE_TYPE_PS:
            cairo_ps_surface_set_size(session->surface, width, height);
            break;
        default:
            break;
        }
    }

    void drawPicture(HostPrintSession *session, const uint16_t *rgb, int width, int height) override {
        if (!session->page || width <= 0 || height <= 0) return;
        cairo_surface_t *picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        unsigned char *pixels = cairo_image_surface_get_data(picture);
        int stride = cairo_image_surface_get_stride(picture);
        for (int y = 0; y < height; y++) {
            auto *row = reinterpret_cast<uint32_t *>(pixels + y * stride);
            for (int x = 0; x < width; x++) {
                const uint16_t *c = rgb + (size_t(y) * width + x) * 3;
                // Paper pixels become fully transparent, so nothing is painted there. Others are
                // opaque, with each channel cut to its high byte: 65535, 32768, 0 gives
                // 0xFFFF8000. Full opacity also means the colours need no scaling for cairo's
                // premultiplied format.
                bool paper = c[0] == 65535 && c[1] == 65535 && c[2] == 65535;
                row[x] = paper ? 0 : 0xFF000000u | uint32_t(c[0] >> 8) << 16 | uint32_t(c[1] >> 8) << 8 | (c[2] >> 8);
            }
        }
        // The pixels were written behind cairo's back, so it must be told before it uses the
        // image.
        cairo_surface_mark_dirty(picture);

        GtkPageSetup *setup = session->pageSetup;
        double left = gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS);
        double top = gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS);
        double across = gtk_page_setup_get_page_width(setup, GTK_UNIT_POINTS);
        double down = gtk_page_setup_get_page_height(setup, GTK_UNIT_POINTS);
        cairo_t *cr = session->page;
        cairo_save(cr);
        // With a left margin of 36 points, 523 points across and a picture 323 wide, it starts at
        // 36 + (523 - 323) / 2 = 136. A picture larger than the area gives a negative
        // half-difference and overhangs both sides equally.
        cairo_set_source_surface(cr, picture, left + (across - width) / 2, top + (down - height) / 2);
        // Screen pixels stay crisp squares on paper.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(picture);
    }

    void endPage(HostPrintSession *session) override {
        if (session->page) cairo_show_page(session->page);
    }

    void endDocument(HostPrintSession *session) override {
        if (!session->job) return;
        // closeDocument drops the session's reference, so an extra one keeps the job alive.
        // Closing has to come before sending, as the job's file is complete only once its surface
        // is finished.
        GtkPrintJob *job = GTK_PRINT_JOB(g_object_ref(session->job));
        closeDocument(session);
        bool done = false;
        gtk_print_job_send(job, jobSent, &done, nullptr);
        while (!done) g_main_context_iteration(nullptr, TRUE);
        g_object_unref(job);
    }

    void releaseSession(HostPrintSession *session) override {
        if (!session) return;
        closeDocument(session);
        // The printer is released here and not in closeDocument, since it must survive from one
        // document to the next.
        if (session->printer) g_object_unref(session->printer);
        delete session;
    }

    void releaseSettings(HostPrintSettings *settings) override {
        if (!settings) return;
        g_object_unref(settings->gtk);
        delete settings;
    }

    void releasePageFormat(HostPageFormat *format) override {
        if (!format) return;
        g_object_unref(format->gtk);
        delete format;
    }
};

DesktopPrintSystem desktopPrintSystem;
HostPrintSystem *printSystem = &desktopPrintSystem;

}  // namespace

HostPrintSystem &hostPrintSystem() {
    return *printSystem;
}

// The pointer is only borrowed: a system set here must outlive its use, and is never deleted.
void hostSetPrintSystem(HostPrintSystem *system) {
    printSystem = system ? system : &desktopPrintSystem;
}
