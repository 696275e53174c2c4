/*
 * Runs the section of the dialog that edits the list of children, working on one roster shared by
 * the functions here. showChildren must run first: it fills that roster and the controls and
 * attaches the change handlers. After that, handlers and button commands change the roster, save
 * it through keep and refresh the controls.
 */
#include "ChildrenChoice.h"

#include <algorithm>
#include <cstdio>

#include "ChildFiles.h"
#include "KDialog.h"
#include "KLanguage.h"
#include "Settings.h"

namespace {

// The working copy the section shows; the roster file follows every change.
std::vector<Child> roster;

// The names of the sixteen pictures, in the sheet's order.
std::vector<std::string> animalNames() {
    return {_("Cat"), _("Dog"),      _("Rabbit"),   _("Panda"), _("Frog"),   _("Pig"),     _("Lion"),    _("Mouse"),
            _("Owl"), _("Fish"),     _("Ladybird"), _("Elephant"), _("Bee"), _("Turtle"), _("Penguin"), _("Octopus")};
}

// Gives -1 when the list's value is no valid place in the roster, so callers test for a negative
// before indexing.
int chosen(KDialog &dialog) {
    int i = KDialog::controlValue(dialog.getControl(kControlChildList));
    return i >= 0 && i < int(roster.size()) ? i : -1;
}

// The list shows the roster with child i chosen, its animal beside it.
void showList(KDialog &dialog, int i) {
    std::vector<std::string> names;
    for (const Child &child : roster) names.push_back(child.name);
    KDialog::setChoices(dialog.getControl(kControlChildList), names);
    KDialog::setControlValue(dialog.getControl(kControlChildList), i);
}

void showChosen(KDialog &dialog) {
    int i = chosen(dialog);
    KDialog::setControlValue(dialog.getControl(kControlChildAnimal), i >= 0 ? roster[i].animal : -1);
    KDialog::setControlText(dialog.getControl(kControlChildName), i >= 0 ? roster[i].name.c_str() : "");
}

// A failed write is only reported; the change stays in the working copy and goes out with the next
// successful save.
void keep() {
    if (!writeRoster(roster)) fprintf(stderr, _("zimzam: the list of children could not be saved in %s\n"), rosterPath().c_str());
}

void removeChosen(KDialog &dialog) {
    int i = chosen(dialog);
    if (i < 0) return;
    char question[1024];
    snprintf(question, sizeof question,
             _("Remove %s? Their boards and monsters go to the trash, where you can still restore them."),
             roster[i].name.c_str());
    if (!dialog.ask(question, _("_Remove"), _("_Keep"))) return;
    // The work is moved before the entry is erased, so a failure leaves the child listed with the
    // work still theirs.
    if (!trashChildsWork(roster[i])) {
        fprintf(stderr, _("zimzam: %s's work could not be moved to the trash; the child stays\n"), roster[i].name.c_str());
        return;
    }
    roster.erase(roster.begin() + i);
    keep();
    // The next child moves into the gap and is chosen; removing the last of three (place 2)
    // chooses place 1, and an emptied list chooses -1.
    showList(dialog, roster.empty() ? -1 : std::min(i, int(roster.size()) - 1));
    showChosen(dialog);
}

}  // namespace

// Success is read from the length: a refused name leaves the list no longer than before.
int addChildNamed(std::vector<Child> &list, const std::string &name) {
    const size_t before = list.size();
    list = rosterWithNames(list, {name});
    return list.size() > before ? int(list.size()) - 1 : -1;
}

bool renameChild(std::vector<Child> &list, int i, const std::string &name) {
    if (i < 0 || i >= int(list.size())) return false;
    // The trial runs on a copy without child i, so their present name is no duplicate and a full
    // roster has a place free for the new one.
    std::vector<Child> renamed = list;
    renamed.erase(renamed.begin() + i);
    // The name as the roster would keep it, and nobody else's.
    std::vector<Child> trial = rosterWithNames(renamed, {name});
    if (trial.size() == renamed.size()) return false;
    // Only the name is taken from the trial; the child's place and animal stay as they were.
    list[i].name = trial.back().name;
    return true;
}

void showChildren(KDialog &dialog) {
    roster = readRoster();
    const bool fromFile = settingGiven(kSettingChildren);
    // The file's names are merged into the saved roster before namedChildren picks from it, so
    // children already saved can keep their animals. Nothing is written to the roster file here.
    if (fromFile) roster = namedChildren(rosterWithNames(roster, settingList(kSettingChildren)), settingList(kSettingChildren));
    KDialog::setChoices(dialog.getControl(kControlChildAnimal), animalNames());
    showList(dialog, roster.empty() ? -1 : 0);
    showChosen(dialog);
    // Returning here also leaves the handlers unattached, so choosing an animal cannot save a
    // roster that came from a settings file.
    if (fromFile) {
        KDialog::lockControl(dialog.getControl(kControlChildren));
        return;
    }
    // The handlers hold the dialog by reference, so it must outlive them.
    KDialog::onChanged(dialog.getControl(kControlChildList), [&dialog] { showChosen(dialog); });
    KDialog::onChanged(dialog.getControl(kControlChildAnimal), [&dialog] {
        int i = chosen(dialog), animal = KDialog::controlValue(dialog.getControl(kControlChildAnimal));
        // An animal that is already the child's returns early, which spares a needless write.
        if (i < 0 || animal < 0 || animal >= kAnimalCount || roster[i].animal == animal) return;
        roster[i].animal = animal;
        keep();
    });
}

// True means the command belonged to this section, even when the name was refused or nobody was
// chosen.
bool handleChildrenCommand(KDialog &dialog, uint32_t command) {
    const std::string name = KDialog::controlText(dialog.getControl(kControlChildName));
    if (command == kCommandAddChild) {
        int added = addChildNamed(roster, name);
        if (added >= 0) {
            keep();
            showList(dialog, added);
            showChosen(dialog);
        }
        return true;
    }
    if (command == kCommandRenameChild) {
        int i = chosen(dialog);
        // With no child chosen i is -1, which renameChild refuses, so nothing is saved.
        if (renameChild(roster, i, name)) {
            keep();
            showList(dialog, i);
        }
        return true;
    }
    if (command == kCommandRemoveChild) {
        removeChosen(dialog);
        return true;
    }
    return false;
}
