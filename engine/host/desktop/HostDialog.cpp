/*
 * Loads modal GTK windows from interface files and turns button clicks and close requests into
 * calls on handlers the caller supplies. Loading wires the signals, running shows the window and
 * sits in a GTK main loop, ending quits that loop, and disposing releases everything, so the calls
 * belong in that order. GTK starts on the first load. The control functions look at the real
 * widget type behind an opaque pointer and skip or answer a default for types they do not serve.
 * Two hooks let tests act in the person's place.
 */
#include "HostDialog.h"

#include <gtk/gtk.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "HostDialogInternal.h"
#include "HostEnding.h"
#include "HostLanguage.h"

// Holds one reference to the builder and one of its own to the window; hostDisposeDialog gives
// both back. Signal handlers get this object as a bare pointer, so it has to outlive their
// connections.
struct HostDialog {
    GtkBuilder *builder = nullptr;
    GtkWindow *window = nullptr;
    std::function<bool(uint32_t)> onCommand;
    std::function<void()> onClose;
    std::vector<gulong> handlers;  // on the window, removed before it goes
    bool running = false;
};

// Looked at once when hostRunDialog starts, so it has to be set before the dialog runs.
static std::function<void(HostDialog *)> dialogHook;
// Set only while hostRunDialog is in its main loop, null otherwise.
static GtkWindow *showingWindow = nullptr;

GtkWindow *hostShowingDialogWindow() {
    return showingWindow;
}

bool hostStartGtk() {
    // -1 means not tried yet, 0 failed, 1 started. A failure is remembered too: later calls answer
    // false without trying again.
    static int started = -1;
    if (started < 0) {
        // The game reads its INI files with the C locale's decimal point: GTK must not
        // switch the whole program to the user's locale. Its dialogs only need the user's
        // language, and the print dialogs the user's paper and units.
        gtk_disable_setlocale();
        setlocale(LC_MESSAGES, "");
        setlocale(LC_PAPER, "");
        setlocale(LC_MEASUREMENT, "");
        g_set_prgname("zimzam");
        // The checking form of the call reports a missing display, where gtk_init would end the
        // program.
        started = gtk_init_check(nullptr, nullptr) ? 1 : 0;
        // GDK puts its own X error handlers in place of the game's.
        hostGuardDisplayConnections();
    }
    return started == 1;
}

static const char kCommandPrefix[] = "command-";

// The command a button sends, from its id; 0 when it sends none.
static uint32_t commandOf(GObject *object) {
    // Check boxes and radio buttons pass this test as well, being GTK buttons by inheritance, so
    // an id with the prefix makes them send commands too.
    if (!GTK_IS_BUTTON(object) || !GTK_IS_BUILDABLE(object)) return 0;
    const char *name = gtk_buildable_get_name(GTK_BUILDABLE(object));
    if (!name || strncmp(name, kCommandPrefix, strlen(kCommandPrefix)) != 0) return 0;
    const char *code = name + strlen(kCommandPrefix);
    size_t length = strlen(code);
    // A code has one to four bytes: "command-cancel" leaves six, so that button sends nothing.
    if (length == 0 || length > 4) return 0;
    // Only the code's own bytes are overwritten, so the spaces behind it and the closing zero
    // stay: a code of two bytes keeps two spaces.
    char padded[5] = "    ";
    memcpy(padded, code, length);
    return commandCode(padded);
}

static void onButtonClicked(GtkButton *button, gpointer data) {
    HostDialog *dialog = static_cast<HostDialog *>(data);
    uint32_t command = commandOf(G_OBJECT(button));
    // The handler's answer is not used here; a command it declines goes no further.
    if (command && dialog->onCommand) dialog->onCommand(command);
}

// Answering TRUE keeps GTK from destroying the window itself. Nothing here ends the main loop
// either: that takes a call to hostEndDialog, for instance from onClose.
static gboolean onDeleteEvent(GtkWidget *, GdkEvent *, gpointer data) {
    HostDialog *dialog = static_cast<HostDialog *>(data);
    if (dialog->onClose) dialog->onClose();
    // The window stays until it is disposed of.
    return TRUE;
}

// Runs before the window's own key handling, so Escape never reaches the focused control, while
// FALSE lets other keys through. The close request comes back as a delete event and so ends in
// onDeleteEvent.
static gboolean onKeyPress(GtkWidget *widget, GdkEventKey *event, gpointer) {
    if (event->keyval != GDK_KEY_Escape) return FALSE;
    // Escape closes the window the way its close box does.
    gtk_window_close(GTK_WINDOW(widget));
    return TRUE;
}

HostDialog *hostLoadDialog(const char *file, const char *windowName, char *error, size_t errorSize) {
    if (!hostStartGtk()) {
        snprintf(error, errorSize, "no display for the welcome window");
        return nullptr;
    }
    GtkBuilder *builder = gtk_builder_new();
    // Texts marked translatable in the file come in the user's language. The file names no
    // domain of its own: GTK 3 then puts the builder's domain back from a string it has
    // already freed.
    gtk_builder_set_translation_domain(builder, hostTextDomain());
    GError *gerror = nullptr;
    if (!gtk_builder_add_from_file(builder, file, &gerror)) {
        snprintf(error, errorSize, "cannot read %s: %s", file, gerror ? gerror->message : "unknown error");
        if (gerror) g_error_free(gerror);
        g_object_unref(builder);
        return nullptr;
    }
    GObject *window = gtk_builder_get_object(builder, windowName);
    if (!window || !GTK_IS_WINDOW(window)) {
        snprintf(error, errorSize, "%s holds no window named \"%s\"", file, windowName);
        g_object_unref(builder);
        return nullptr;
    }
    HostDialog *dialog = new HostDialog;
    dialog->builder = builder;
    dialog->window = GTK_WINDOW(window);
    // The builder's toplevels belong to GTK; our own reference keeps the window until we dispose of it.
    g_object_ref(dialog->window);
    // The list is ours to free but the objects in it are only borrowed.
    GSList *objects = gtk_builder_get_objects(builder);
    for (GSList *o = objects; o; o = o->next)
        if (commandOf(G_OBJECT(o->data))) g_signal_connect(o->data, "clicked", G_CALLBACK(onButtonClicked), dialog);
    g_slist_free(objects);
    // The ids are kept so that hostDisposeDialog can disconnect both handlers before the dialog
    // they point to is deleted.
    dialog->handlers.push_back(g_signal_connect(window, "delete-event", G_CALLBACK(onDeleteEvent), dialog));
    dialog->handlers.push_back(g_signal_connect(window, "key-press-event", G_CALLBACK(onKeyPress), dialog));
    return dialog;
}

void hostSetDialogHandlers(HostDialog *dialog, std::function<bool(uint32_t)> onCommand, std::function<void()> onClose) {
    dialog->onCommand = std::move(onCommand);
    dialog->onClose = std::move(onClose);
}

static gboolean runHook(gpointer data) {
    if (dialogHook) dialogHook(static_cast<HostDialog *>(data));
    return G_SOURCE_REMOVE;
}

// The hook is queued as an idle call, not called directly, so that it runs inside gtk_main, where
// hostEndDialog has a loop to quit.
void hostRunDialog(HostDialog *dialog) {
    gtk_window_present(dialog->window);
    showingWindow = dialog->window;
    dialog->running = true;
    if (dialogHook) g_idle_add(runHook, dialog);
    gtk_main();
    showingWindow = nullptr;
}

// The flag makes a second call harmless, say when a command and a close request both end the
// dialog; without it gtk_main_quit could hit a loop that is not this dialog's. The loop returns
// only after the current handler has.
void hostEndDialog(HostDialog *dialog) {
    if (!dialog->running) return;
    dialog->running = false;
    gtk_main_quit();
}

// Handlers go first so that destroying the window cannot call into the dialog. Our own reference
// keeps the window pointer valid through the destroy and is dropped after it.
void hostDisposeDialog(HostDialog *dialog) {
    if (!dialog) return;
    for (gulong handler : dialog->handlers) g_signal_handler_disconnect(dialog->window, handler);
    gtk_widget_destroy(GTK_WIDGET(dialog->window));
    g_object_unref(dialog->window);
    g_object_unref(dialog->builder);
    delete dialog;
    // Let the window really go from the screen before the game opens its own.
    gdk_display_sync(gdk_display_get_default());
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// The result is the widget itself under another pointer type, with no reference taken: it must not
// be used after hostDisposeDialog.
HostControl *hostGetControl(HostDialog *dialog, int id) {
    std::string name = "control" + std::to_string(id);
    GObject *object = gtk_builder_get_object(dialog->builder, name.c_str());
    if (!object || !GTK_IS_WIDGET(object)) return nullptr;
    return reinterpret_cast<HostControl *>(object);
}

// A spin button rounds to the nearest whole number while a slider drops its fraction, so 2.6 reads
// as 3 from one and 2 from the other. A list with no row chosen gives -1.
int32_t hostControlValue(HostControl *control) {
    GObject *object = reinterpret_cast<GObject *>(control);
    if (GTK_IS_SPIN_BUTTON(object)) return gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(object));
    if (GTK_IS_TOGGLE_BUTTON(object)) return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(object)) ? 1 : 0;
    if (GTK_IS_RANGE(object)) return static_cast<int32_t>(gtk_range_get_value(GTK_RANGE(object)));
    if (GTK_IS_COMBO_BOX(object)) return gtk_combo_box_get_active(GTK_COMBO_BOX(object));
    return 0;
}

// Spin buttons and sliders hold the value to their own range, any nonzero value checks a box, and
// -1 leaves a list with no row chosen.
void hostSetControlValue(HostControl *control, int32_t value) {
    GObject *object = reinterpret_cast<GObject *>(control);
    if (GTK_IS_SPIN_BUTTON(object))
        gtk_spin_button_set_value(GTK_SPIN_BUTTON(object), value);
    else if (GTK_IS_TOGGLE_BUTTON(object))
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(object), value != 0);
    else if (GTK_IS_RANGE(object))
        gtk_range_set_value(GTK_RANGE(object), value);
    else if (GTK_IS_COMBO_BOX(object))
        gtk_combo_box_set_active(GTK_COMBO_BOX(object), value);
}

// Greys the control again whenever something enables it. Its own change fires the same
// notification once more; the test then finds the control greyed and the recursion stops.
static void keepInsensitive(GObject *object, GParamSpec *, gpointer) {
    if (gtk_widget_get_sensitive(GTK_WIDGET(object))) gtk_widget_set_sensitive(GTK_WIDGET(object), FALSE);
}

static const char kLockedMark[] = "zimzam-locked";

void hostLockControl(HostControl *control) {
    GObject *object = reinterpret_cast<GObject *>(control);
    // The mark keeps a second lock from connecting the handler twice.
    if (g_object_get_data(object, kLockedMark)) return;
    g_object_set_data(object, kLockedMark, GINT_TO_POINTER(1));
    gtk_widget_set_sensitive(GTK_WIDGET(object), FALSE);
    g_signal_connect(object, "notify::sensitive", G_CALLBACK(keepInsensitive), nullptr);
}

bool hostControlLocked(HostControl *control) {
    GObject *object = reinterpret_cast<GObject *>(control);
    return g_object_get_data(object, kLockedMark) != nullptr && !gtk_widget_get_sensitive(GTK_WIDGET(object));
}

void hostShowControl(HostControl *control, bool shown) {
    gtk_widget_set_visible(GTK_WIDGET(reinterpret_cast<GObject *>(control)), shown);
}

// Tells the control's own flag, whatever its parents' state: a control inside a hidden container
// still counts as shown.
bool hostControlShown(HostControl *control) {
    return gtk_widget_get_visible(GTK_WIDGET(reinterpret_cast<GObject *>(control)));
}

void hostKeepChoices(HostControl *control, int count) {
    GObject *object = reinterpret_cast<GObject *>(control);
    if (!GTK_IS_COMBO_BOX_TEXT(object)) return;
    GtkTreeModel *rows = gtk_combo_box_get_model(GTK_COMBO_BOX(object));
    // Rows go from the end so that the remaining indexes hold: with 5 rows and a count of 3, rows
    // 4 and 3 go. A negative count empties the list.
    for (int n = gtk_tree_model_iter_n_children(rows, nullptr); n > count && n > 0; n--)
        gtk_combo_box_text_remove(GTK_COMBO_BOX_TEXT(object), n - 1);
}

void hostSetChoices(HostControl *control, const std::vector<std::string> &rows) {
    GObject *object = reinterpret_cast<GObject *>(control);
    if (!GTK_IS_COMBO_BOX_TEXT(object)) return;
    // Clearing the rows also clears the choice, and appending chooses none, so the caller has to
    // set a value afterwards.
    gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(object));
    for (const std::string &row : rows) {
        // A name may hold anything; GTK takes only valid UTF-8.
        gchar *valid = g_utf8_make_valid(row.c_str(), -1);
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(object), valid);
        g_free(valid);
    }
}

std::string hostControlText(HostControl *control) {
    GObject *object = reinterpret_cast<GObject *>(control);
    // In GTK 3 a spin button is an entry too, so its text can be read and set this way.
    if (!GTK_IS_ENTRY(object)) return std::string();
    return gtk_entry_get_text(GTK_ENTRY(object));
}

void hostSetControlText(HostControl *control, const char *text) {
    GObject *object = reinterpret_cast<GObject *>(control);
    if (!GTK_IS_ENTRY(object)) return;
    gchar *valid = g_utf8_make_valid(text ? text : "", -1);
    gtk_entry_set_text(GTK_ENTRY(object), valid);
    g_free(valid);
}

static void onChanged(GObject *, gpointer data) {
    (*static_cast<std::function<void()> *>(data))();
}

static void forgetChanged(gpointer data, GClosure *) {
    delete static_cast<std::function<void()> *>(data);
}

// The connection owns the heap copy of the function, and forgetChanged deletes it when the
// connection goes. GTK also sends this signal for changes made by the program, so setting the same
// control from inside the function can run it again.
void hostOnControlChanged(HostControl *control, std::function<void()> changed) {
    GObject *object = reinterpret_cast<GObject *>(control);
    if (!GTK_IS_COMBO_BOX(object) && !GTK_IS_ENTRY(object)) return;
    g_signal_connect_data(object, "changed", G_CALLBACK(onChanged), new std::function<void()>(std::move(changed)),
                          forgetChanged, GConnectFlags(0));
}

static std::function<bool(const char *)> questionHook;

void hostSetQuestionHook(std::function<bool(const char *question)> hook) {
    questionHook = std::move(hook);
}

bool hostAskInDialog(HostDialog *dialog, const char *question, const char *yes, const char *no) {
    if (questionHook) return questionHook(question);
    // The question is passed as an argument, not as the format, so a percent sign in it is shown
    // as it stands.
    GtkWidget *ask = gtk_message_dialog_new(dialog->window, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
                                            "%s", question);
    gtk_dialog_add_button(GTK_DIALOG(ask), no, GTK_RESPONSE_NO);
    gtk_dialog_add_button(GTK_DIALOG(ask), yes, GTK_RESPONSE_YES);
    // Saying no is the safe answer a stray Return gives.
    gtk_dialog_set_default_response(GTK_DIALOG(ask), GTK_RESPONSE_NO);
    // Only the yes button gives true; Escape and the close box yield other responses and so count
    // as no.
    bool yesSaid = gtk_dialog_run(GTK_DIALOG(ask)) == GTK_RESPONSE_YES;
    gtk_widget_destroy(ask);
    return yesSaid;
}

void hostDialogWorkArea(HostDialog *dialog, int *width, int *height) {
    GdkDisplay *display = gtk_widget_get_display(GTK_WIDGET(dialog->window));
    // Not shown yet, the dialog has no monitor of its own; it opens on the primary one.
    GdkMonitor *monitor = gdk_display_get_primary_monitor(display);
    // Some displays name no primary monitor; the first one stands in. With no monitor at all the
    // size comes out as 0 by 0.
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    GdkRectangle area = {0, 0, 0, 0};
    if (monitor) gdk_monitor_get_workarea(monitor, &area);
    *width = area.width;
    *height = area.height;
}

void hostSetDialogHook(std::function<void(HostDialog *)> hook) {
    dialogHook = std::move(hook);
}

// The click is delivered before this returns, so the command handler has already run. True means a
// button was found, not that the handler accepted the command.
bool hostPressDialogButton(HostDialog *dialog, uint32_t command) {
    GSList *objects = gtk_builder_get_objects(dialog->builder);
    GtkButton *found = nullptr;
    for (GSList *o = objects; o && !found; o = o->next)
        if (commandOf(G_OBJECT(o->data)) == command) found = GTK_BUTTON(o->data);
    g_slist_free(objects);
    if (found) gtk_button_clicked(found);
    return found != nullptr;
}

// Takes the same path as Escape, through the delete event, so the close handler runs later from
// the main loop and not within this call.
void hostRequestDialogClose(HostDialog *dialog) {
    gtk_window_close(dialog->window);
}
