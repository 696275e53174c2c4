#include "HostDialogInternal.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include "HostVideo.h"
#include "HostVideoInternal.h"

// The window the game draws into.
static HostWindow *gameWindow() {
    HostGLContext *context = hostCurrentContext();
    if (context && context->drawable) return context->drawable;
    return hostLiveWindows().empty() ? nullptr : hostLiveWindows().front();
}

// The game's window as GDK sees it from its own connection, for keeping dialogs above it.
// Null when either side is not on X11.
static GdkWindow *gameWindowFor(GdkDisplay *display) {
    if (!GDK_IS_X11_DISPLAY(display)) return nullptr;
    HostWindow *window = gameWindow();
    unsigned long id = window ? hostX11WindowId(window) : 0;
    return id ? gdk_x11_window_foreign_new_for_display(display, id) : nullptr;
}

// True while any key of the keyboard is held down.
static bool anyKeyHeld(GdkDisplay *display) {
    if (!GDK_IS_X11_DISPLAY(display)) return false;
    char keys[32];
    XQueryKeymap(gdk_x11_display_get_xdisplay(display), keys);
    for (char k : keys)
        if (k) return true;
    return false;
}

// While a dialog was up the game's window may have been clicked or typed at; none of that
// is meant for the game. Nor is the key that closed the dialog: once the keyboard is back
// with the game's window, a key still held would repeat into it.
static void dropGameInput(GdkDisplay *display) {
    while (anyKeyHeld(display)) {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
    // The last key's release is on its way to the game's window too.
    SDL_Delay(20);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
}

int hostRunAboveGame(GtkWidget *dialog) {
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_widget_realize(dialog);
    GdkWindow *game = gameWindowFor(gtk_widget_get_display(dialog));
    if (game) gdk_window_set_transient_for(gtk_widget_get_window(dialog), game);
    int response = gtk_dialog_run(GTK_DIALOG(dialog));
    GdkDisplay *display = gtk_widget_get_display(dialog);
    gtk_widget_destroy(dialog);
    if (game) g_object_unref(game);
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    gdk_display_sync(display);
    dropGameInput(display);
    return response;
}
