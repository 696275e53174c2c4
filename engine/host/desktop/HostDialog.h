// Modal dialog windows built from a GtkBuilder interface file: the window is found by its
// name, controls by number (object id "control<number>"), and buttons whose id is
// "command-<code>" send that four-character command (padded with spaces, so "command-ok"
// sends 'ok  '). Commands and the close request reach the caller through handlers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommandCode.h"

struct HostDialog;
struct HostControl;

// Opens the interface file and finds the window in it. Null, with the reason in error,
// when there is no display, the file cannot be read or it holds no window of that name.
HostDialog *hostLoadDialog(const char *file, const char *windowName, char *error, size_t errorSize);

// The command handler answers true when it handled the command. The close handler runs for
// the close box and for Escape; the window stays until the dialog is disposed of.
void hostSetDialogHandlers(HostDialog *dialog, std::function<bool(uint32_t command)> onCommand,
                           std::function<void()> onClose);

// Shows the window and waits, handling its events, until hostEndDialog is called.
void hostRunDialog(HostDialog *dialog);
void hostEndDialog(HostDialog *dialog);

// Destroys the window and everything loaded with it, and lets the desktop see it gone
// before returning, so that a window opened next is not disturbed. Null is allowed.
void hostDisposeDialog(HostDialog *dialog);

// A control of the dialog by number, or null when the interface file has none.
HostControl *hostGetControl(HostDialog *dialog, int id);
// The control's value: a spin button's or slider's number, 1 or 0 for a check box, the
// chosen row of a list; 0 for a control that holds no number.
int32_t hostControlValue(HostControl *control);
void hostSetControlValue(HostControl *control, int32_t value);
// A locked control shows its value greyed and stays so, whatever else in the window
// would make it answer again.
void hostLockControl(HostControl *control);
bool hostControlLocked(HostControl *control);
void hostShowControl(HostControl *control, bool shown);
bool hostControlShown(HostControl *control);
// Keeps only the first count rows of a list control.
void hostKeepChoices(HostControl *control, int count);
// A list control's rows, all replaced by these.
void hostSetChoices(HostControl *control, const std::vector<std::string> &rows);
// The text of a text field; empty for a control that holds none.
std::string hostControlText(HostControl *control);
void hostSetControlText(HostControl *control, const char *text);
// Runs whenever the person changes the control (a list's row, a field's text).
void hostOnControlChanged(HostControl *control, std::function<void()> changed);
// A question over the window, answered yes (true) or no; Escape and the close box say no.
bool hostAskInDialog(HostDialog *dialog, const char *question, const char *yes, const char *no);
// The part of the monitor the dialog opens on that windows may use, in pixels.
void hostDialogWorkArea(HostDialog *dialog, int *width, int *height);

// For tests: while set, the hook runs once the window shows, inside hostRunDialog, in the
// person's place. It may set controls, press buttons and close the window with the calls below.
void hostSetDialogHook(std::function<void(HostDialog *dialog)> hook);
// Presses the button that sends the command; false when there is none.
bool hostPressDialogButton(HostDialog *dialog, uint32_t command);
// Asks the window to close, as its close box does.
void hostRequestDialogClose(HostDialog *dialog);
// While set, hostAskInDialog shows nothing and the hook answers with the question in hand.
void hostSetQuestionHook(std::function<bool(const char *question)> hook);
