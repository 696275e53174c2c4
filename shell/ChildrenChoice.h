// The welcome window's "Children" section: a grown-up names the children who play, renames
// them, gives each an animal and removes one (their work goes to the desktop's trash, after
// a question). Every change is written to the roster at once. When a settings file gives
// the list, the section shows it greyed: the file decides.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Children.h"
#include "CommandCode.h"

class KDialog;

constexpr int kControlChildList = 562;    // the children, by name
constexpr int kControlChildName = 563;    // the name to add, or to give the chosen child
constexpr int kControlChildAnimal = 564;  // the chosen child's animal
constexpr int kControlChildren = 565;     // the whole section, greyed when a file gives the list

constexpr uint32_t kCommandAddChild = commandCode("cadd");
constexpr uint32_t kCommandRenameChild = commandCode("cren");
constexpr uint32_t kCommandRemoveChild = commandCode("crem");

// A new child of that name joins the roster; -1 (nothing changed) for an empty name, one
// already there or a full roster. Otherwise the new child's place.
int addChildNamed(std::vector<Child> &roster, const std::string &name);
// Gives child i a new name; false (nothing changed) for an empty name or another's.
bool renameChild(std::vector<Child> &roster, int i, const std::string &name);

// Fills the section from the roster and makes its controls answer.
void showChildren(KDialog &dialog);
// The section's buttons; false for another command.
bool handleChildrenCommand(KDialog &dialog, uint32_t command);
