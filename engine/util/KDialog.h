// A modal dialog window made from an interface file: its window found by name, its controls
// by number, its buttons sending four-character commands (see CommandCode.h) to a handler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommandCode.h"

struct HostDialog;
struct HostControl;

class KDialog {
public:
    // The dialog, not yet shown; null, with the reason in error, when there is no display,
    // the file cannot be read or it holds no window of that name.
    static KDialog *create(const char *file, const char *windowName, char *error, size_t errorSize);
    // Destroys the window and all that came with it; the screen is clear when it returns.
    ~KDialog();
    KDialog(const KDialog &) = delete;
    KDialog &operator=(const KDialog &) = delete;

    // onCommand answers true when it handled the command; onClose runs for the close box and Escape.
    void setHandlers(std::function<bool(uint32_t command)> onCommand, std::function<void()> onClose);
    // Shows the window and handles its events until end() is called from a handler.
    void run();
    void end();

    // A control by number, or null when the window has none.
    HostControl *getControl(int id);
    static int32_t controlValue(HostControl *control);
    static void setControlValue(HostControl *control, int32_t value);
    // A locked control shows its value but cannot be changed. Null controls are left alone.
    static void lockControl(HostControl *control);
    static void showControl(HostControl *control, bool shown);
    // Keeps only the first count rows of a list control.
    static void keepChoices(HostControl *control, int count);
    // Replaces a list control's rows.
    static void setChoices(HostControl *control, const std::vector<std::string> &rows);
    // A text field's text.
    static std::string controlText(HostControl *control);
    static void setControlText(HostControl *control, const char *text);
    // Runs whenever the person changes the control.
    static void onChanged(HostControl *control, std::function<void()> changed);
    // A question over the window: true when the person answers yes.
    bool ask(const char *question, const char *yes, const char *no);
    // The part of the monitor the dialog opens on that windows may use, in pixels.
    void workArea(int *width, int *height);

private:
    explicit KDialog(HostDialog *dialog) : dialog_(dialog) {}
    HostDialog *dialog_;
};
