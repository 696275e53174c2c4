// Modal message boxes: a title, a text and one button, GTK's where there is a display for it,
// above the game. The call returns when the user
// has dismissed it. Tests install a hook that sees the texts and answers in the user's place.
#pragma once

#include <functional>

// Shows the box and returns the number of the button pressed (1).
int hostMessageBox(const char *text, const char *title);

// While set, hostMessageBox calls the hook instead of showing anything and returns its answer.
void hostSetMessageBoxHook(std::function<int(const char *text, const char *title)> hook);
