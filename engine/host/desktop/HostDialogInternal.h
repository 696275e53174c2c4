// What the host's other GTK services need from the dialog service.
#pragma once

#include <gtk/gtk.h>

// Starts GTK once, on the main thread; false when there is no display.
bool hostStartGtk();
// The dialog window now waiting for the person, or null.
GtkWindow *hostShowingDialogWindow();
// Runs a GTK dialog modal and above the game's window (where there is one), and returns its
// response once the dialog has left the screen and the keys that closed it have been kept
// from the game. The dialog is destroyed.
int hostRunAboveGame(GtkWidget *dialog);
