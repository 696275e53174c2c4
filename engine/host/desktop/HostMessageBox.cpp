#include "HostMessageBox.h"

#include <SDL.h>
#include <cstdio>

#include "HostDialogInternal.h"

static std::function<int(const char *, const char *)> messageBoxHook;

int hostMessageBox(const char *text, const char *title) {
    if (messageBoxHook) return messageBoxHook(text, title);
    if (GtkWindow *dialog = hostShowingDialogWindow()) {
        // Over a GTK window the box is GTK's too, so that window keeps drawing behind it.
        GtkWidget *box = gtk_message_dialog_new(dialog, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "%s", text);
        gtk_window_set_title(GTK_WINDOW(box), title);
        gtk_dialog_run(GTK_DIALOG(box));
        gtk_widget_destroy(box);
        return 1;
    }
    if (hostStartGtk()) {
        // GTK's box, above the game: it shapes every script and runs right to left where the
        // language does, which SDL's own box cannot (an Arabic text would come out as junk).
        GtkWidget *box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "%s", text);
        gtk_window_set_title(GTK_WINDOW(box), title);
        gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
        hostRunAboveGame(box);
        return 1;
    }
    SDL_Window *parent = SDL_GL_GetCurrentWindow();
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, parent) != 0) {
        // Without a display, the message must still reach someone.
        fprintf(stderr, "%s: %s\n", title, text);
    }
    return 1;
}

void hostSetMessageBoxHook(std::function<int(const char *, const char *)> hook) {
    messageBoxHook = std::move(hook);
}
