/*
 * Keeps the roster of known children and the shorter list of those who play. settleChildren drives
 * it: the roster is read, the names to use are chosen, new names are added and written back, and
 * the named ones are copied into the shared children array with childCount. Other code then picks
 * a child by setting playingChild to an index in that array, so an index means nothing after the
 * list has been settled again.
 */
#include "Children.h"

#include <algorithm>
#include <sstream>

#include "ChildFolders.h"
#include "ReplaceFile.h"
#include "Settings.h"

// The "@" cannot come out of folderNameFor, so no child's made folder can be mistaken for this
// mark.
const char kHomeFolderMark[] = "@home";

Child children[kMostChildren];
int childCount = 0;
int playingChild = -1;

namespace {

// A folder name of ours: what folderNameFor can give, nothing else.
bool isOurFolderName(const std::string &folder) {
    if (folder == kHomeFolderMark) return true;
    // The 12 spare characters hold the dash and number folderNameFor may add to a name of full
    // length. Refusing slashes and dots matters because this text from a file is later joined into
    // paths, including the one moved to the trash.
    if (folder.empty() || folder.size() > kFolderNameMost + 12 || folder.front() == '-' || folder.back() == '-')
        return false;
    for (char c : folder)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

// Control characters become spaces; spaces at either end go.
std::string cleanName(std::string name) {
    for (char &c : name)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// The match is exact, capitals included: "Mia" and "mia" are two children, told apart on disk by
// "mia" and "mia-2". The pointer leads into roster and is good only until that vector changes.
const Child *findByName(const std::vector<Child> &roster, const std::string &name) {
    for (const Child &child : roster)
        if (child.name == name) return &child;
    return nullptr;
}

bool hasFolder(const std::vector<Child> &roster, const std::string &folder) {
    for (const Child &child : roster)
        if (child.folder == folder) return true;
    return false;
}

// Ties go to the lowest number, since min_element returns the first smallest. Each animal must be
// in range here, as it indexes uses; rosterFromText sees to that for what comes from the file.
int leastUsedAnimal(const std::vector<Child> &roster) {
    int uses[kAnimalCount] = {};
    for (const Child &child : roster) uses[child.animal]++;
    return int(std::min_element(uses, uses + kAnimalCount) - uses);
}

std::vector<std::string> settingsOrRosterNames(const std::vector<Child> &roster) {
    std::vector<std::string> names = settingList(kSettingChildren);
    // A list that was given counts even when it is empty: then nobody is named, though the roster
    // may know children.
    if (settingGiven(kSettingChildren)) return names;
    names.clear();
    for (const Child &child : roster) names.push_back(child.name);
    return names;
}

}  // namespace

std::vector<Child> rosterFromText(const std::string &text) {
    std::vector<Child> roster;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && int(roster.size()) < kMostChildren) {
        size_t tab1 = line.find('\t');
        // A missing first tab is passed on as npos, so the one test below catches lines with no
        // tab and with one. The name is all that follows the second tab.
        size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) continue;
        Child child;
        child.folder = line.substr(0, tab1);
        std::string animal = line.substr(tab1 + 1, tab2 - tab1 - 1);
        child.name = cleanName(line.substr(tab2 + 1));
        child.animal = 0;
        if (animal.size() == 1 || animal.size() == 2) {
            int number = 0;
            // Once a character is no digit, number stays -1 to the end: "07" gives 7, "1x" gives
            // -1 and so keeps animal 0. "16" is read well but lies past the last animal, and also
            // gives 0.
            for (char c : animal) number = c >= '0' && c <= '9' && number >= 0 ? number * 10 + (c - '0') : -1;
            if (number >= 0 && number < kAnimalCount) child.animal = number;
        }
        // The first of two lines with the same folder or name wins, so two children never share
        // one folder's work.
        if (!isOurFolderName(child.folder) || hasFolder(roster, child.folder) || findByName(roster, child.name))
            continue;
        roster.push_back(child);
    }
    return roster;
}

std::string rosterText(const std::vector<Child> &roster) {
    std::string text;
    // Names are cleaned again here because a tab or line break inside one would split the line
    // when it is read back.
    for (const Child &child : roster)
        text += child.folder + "\t" + std::to_string(child.animal) + "\t" + cleanName(child.name) + "\n";
    return text;
}

// Children are only appended, never removed or reordered. The lookup sees those added earlier in
// the same loop, so a name given twice joins once.
std::vector<Child> rosterWithNames(std::vector<Child> roster, const std::vector<std::string> &names) {
    for (const std::string &given : names) {
        const std::string name = cleanName(given);
        if (name.empty() || findByName(roster, name) || int(roster.size()) >= kMostChildren) continue;
        Child child;
        child.name = name;
        child.animal = leastUsedAnimal(roster);
        // This depends on the roster being empty, not on the order of play: a child named later
        // never takes over the home files while anyone is on the roster.
        if (roster.empty()) {
            child.folder = kHomeFolderMark;
        } else {
            std::vector<std::string> taken;
            for (const Child &other : roster) taken.push_back(other.folder);
            child.folder = folderNameFor(name, taken);
        }
        roster.push_back(child);
    }
    return roster;
}

// Names the roster does not hold, such as those past its limit, are skipped. The limit here keeps
// the result within the children array.
std::vector<Child> namedChildren(const std::vector<Child> &roster, const std::vector<std::string> &names) {
    std::vector<Child> named;
    for (const std::string &given : names) {
        const Child *child = findByName(roster, cleanName(given));
        bool already = false;
        for (const Child &taken : named) already = already || (child && taken.folder == child->folder);
        if (child && !already && int(named.size()) < kMostChildren) named.push_back(*child);
    }
    return named;
}

const char kRosterFileName[] = "roster.tsv";

std::string rosterPath() {
    std::string folder = childrenFolder();
    return folder.empty() ? folder : folder + "/" + kRosterFileName;
}

std::vector<Child> readRoster() {
    std::string path = rosterPath();
    FILE *file = path.empty() ? nullptr : fopen(path.c_str(), "rb");
    if (!file) return {};
    std::string text;
    char block[4096];
    size_t got;
    // A roster longer than any class is a torn or foreign file: its start is enough.
    while ((got = fread(block, 1, sizeof block, file)) > 0 && text.size() < 1 << 20) text.append(block, got);
    fclose(file);
    return rosterFromText(text);
}

bool writeRoster(const std::vector<Child> &roster) {
    std::string path = rosterPath();
    if (path.empty() || !makeFolderPath(childrenFolder())) return false;
    std::string text = rosterText(roster);
    return replaceFile(path.c_str(), text.data(), text.size());
}

// Children no longer named stay on the roster, so naming one again later brings back the same
// folder and animal.
void settleChildren() {
    std::vector<Child> known = readRoster();
    std::vector<std::string> names = settingsOrRosterNames(known);
    std::vector<Child> roster = rosterWithNames(known, names);
    // Comparing sizes is enough to see a change because rosterWithNames can only add. The result
    // of writing is not used: this run goes on with the list in memory.
    if (roster.size() != known.size()) writeRoster(roster);
    std::vector<Child> named = namedChildren(roster, names);
    childCount = int(named.size());
    for (int i = 0; i < childCount; i++) children[i] = named[i];
    playingChild = -1;
}

bool childrenNamed() {
    return childCount > 0;
}
