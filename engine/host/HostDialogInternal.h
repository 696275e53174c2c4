// What the host's other GTK services need from the dialog service.
#pragma once

#include <gtk/gtk.h>

// Starts GTK once, on the main thread; false when there is no display.
bool hostStartGtk();
// The dialog window now waiting for the person, or null.
GtkWindow *hostShowingDialogWindow();
