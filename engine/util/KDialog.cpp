/*
 * Wraps one host dialog handle, passing each call on to the host functions. The object made by
 * create owns that handle until its destructor disposes of it, and the caller owns the object.
 * Handlers have to be set before run, because run returns only after one of them calls end. The
 * control helpers accept null, so the result of getControl can be passed to them unchecked.
 */
#include "KDialog.h"

#include "HostDialog.h"

KDialog *KDialog::create(const char *file, const char *windowName, char *error, size_t errorSize) {
    HostDialog *dialog = hostLoadDialog(file, windowName, error, errorSize);
    return dialog ? new KDialog(dialog) : nullptr;
}

KDialog::~KDialog() {
    hostDisposeDialog(dialog_);
}

void KDialog::setHandlers(std::function<bool(uint32_t)> onCommand, std::function<void()> onClose) {
    hostSetDialogHandlers(dialog_, std::move(onCommand), std::move(onClose));
}

void KDialog::run() {
    hostRunDialog(dialog_);
}

void KDialog::end() {
    hostEndDialog(dialog_);
}

HostControl *KDialog::getControl(int id) {
    return hostGetControl(dialog_, id);
}

// A missing control reads as 0, the same as a control whose value is 0.
int32_t KDialog::controlValue(HostControl *control) {
    return control ? hostControlValue(control) : 0;
}

void KDialog::setControlValue(HostControl *control, int32_t value) {
    if (control) hostSetControlValue(control, value);
}

void KDialog::lockControl(HostControl *control) {
    if (control) hostLockControl(control);
}

void KDialog::showControl(HostControl *control, bool shown) {
    if (control) hostShowControl(control, shown);
}

void KDialog::keepChoices(HostControl *control, int count) {
    if (control) hostKeepChoices(control, count);
}

void KDialog::setChoices(HostControl *control, const std::vector<std::string> &rows) {
    if (control) hostSetChoices(control, rows);
}

// A missing control gives an empty string, just as an empty field may.
std::string KDialog::controlText(HostControl *control) {
    return control ? hostControlText(control) : std::string();
}

void KDialog::setControlText(HostControl *control, const char *text) {
    if (control) hostSetControlText(control, text);
}

void KDialog::onChanged(HostControl *control, std::function<void()> changed) {
    if (control) hostOnControlChanged(control, std::move(changed));
}

bool KDialog::ask(const char *question, const char *yes, const char *no) {
    return hostAskInDialog(dialog_, question, yes, no);
}

void KDialog::workArea(int *width, int *height) {
    hostDialogWorkArea(dialog_, width, height);
}
