// Each child's own folder, named from the child's name once and never again: the name a
// grown-up types may hold anything (slashes, dots, emoji, hundreds of letters), the folder
// name holds only lower-case letters, digits and dashes, so it always stays inside the
// children's folder and differs from every other child's, also on disks that ignore case.
#pragma once

#include <string>
#include <vector>

// The longest folder name made, before any " -2" that tells it from a taken one.
constexpr size_t kFolderNameMost = 40;

// A folder name for a child called name that is none of taken: the name's letters and
// digits in lower case (other characters become single dashes, none at either end), at
// most kFolderNameMost of them; "child" when nothing is left; then "-2", "-3" ... until
// it is free.
std::string folderNameFor(const std::string &name, const std::vector<std::string> &taken);

// Where the children's folders live: $XDG_DATA_HOME/zimzam/children; empty when the
// desktop names no data folder.
std::string childrenFolder();

// Makes the folder and those above it; true when it is there afterwards.
bool makeFolderPath(const std::string &folder);
