// Who plays: the children a grown-up named, each with a name (for grown-ups), an animal
// picture (for the child) and a folder of their own work. With nobody named the game is
// one player's, as it always was. The list of children known to this account lives in a
// small file of ours, the roster, which maps each name to its folder for good: renaming a
// child moves nothing on disk.
#pragma once

#include <string>
#include <vector>

// A large class, and then some.
constexpr int kMostChildren = 60;
// The animal pictures a child can have.
constexpr int kAnimalCount = 16;
// The roster's folder field for the child whose work stays in the home folder.
extern const char kHomeFolderMark[];

struct Child {
    std::string name;    // as the grown-up typed it (control characters made spaces)
    std::string folder;  // under the children's folder; kHomeFolderMark: the home folder's files
    int animal = 0;      // 0 .. kAnimalCount - 1
};

// The children who play, in the order the grown-up gave; playingChild is the one playing
// now (-1: nobody chosen, or nobody named).
extern Child children[kMostChildren];
extern int childCount;
extern int playingChild;

// The roster file, read leniently: lines "folder<TAB>animal<TAB>name"; a line that is not
// one, a folder that is no folder name of ours, or a folder or name already listed is
// left out; an animal out of range becomes the first.
std::vector<Child> rosterFromText(const std::string &text);
std::string rosterText(const std::vector<Child> &roster);

// The roster after naming these children: each name already known keeps its folder and
// animal; a new one gets a fresh folder and the animal fewest others have. The first child
// ever named keeps the home folder's files (a family's boards become that child's).
// Empty names and repeats are left out.
std::vector<Child> rosterWithNames(std::vector<Child> roster, const std::vector<std::string> &names);
// The named children, in the order of names, as rosterWithNames left them.
std::vector<Child> namedChildren(const std::vector<Child> &roster, const std::vector<std::string> &names);

// The roster file's name in the children's folder: with its dot it is no child's folder,
// whatever the child is called.
extern const char kRosterFileName[];
// The roster file's path (empty without a data folder); reading and writing it.
std::string rosterPath();
std::vector<Child> readRoster();
bool writeRoster(const std::vector<Child> &roster);

// Fills the children from the settings' list when one is given, else from the roster (the
// welcome window's list); new names join the roster. Nobody is playing afterwards.
void settleChildren();
// Whether a grown-up named any child: then the game asks who is playing.
bool childrenNamed();
