/*
 * Finds the card files of three kinds of folder and reads them into one list, whose order is the
 * deck's. Each folder is listed and sorted by name, and each name goes through the card reader,
 * which drops the files it refuses. A place in the list can shift when files come or go, so
 * findCard looks a card up by source and file name instead.
 */
#include "CardDeck.h"

#include <dirent.h>

#include <algorithm>
#include <set>

#include "KMiscTools.h"

CardFolders cardFoldersOfThisMachine() {
    CardFolders folders;
    folders.shipped = KMiscTools::makeFilePath("data\\cards");
    for (const std::string &data : KMiscTools::machineDataFolders()) folders.machine.push_back(data + "/zimzam/cards");
    folders.account = KMiscTools::accountDataFolder() + "/zimzam/cards";
    return folders;
}

static bool isCardName(const std::string &name) {
    const std::string ending = ".card";
    // There must be something before the ending: "a.card" counts, ".card" alone does not.
    return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

// The names of the card files in a folder, sorted; none when the folder is missing.
static std::vector<std::string> cardNamesIn(const std::string &folder) {
    std::vector<std::string> names;
    if (folder.empty()) return names;
    DIR *dir = opendir(folder.c_str());
    if (!dir) return names;
    while (dirent *entry = readdir(dir))
        if (isCardName(entry->d_name)) names.emplace_back(entry->d_name);
    closedir(dir);
    // readdir promises no order, so without sorting the deck could differ between machines.
    std::sort(names.begin(), names.end());
    return names;
}

static void addCard(std::vector<DeckCard> &deck, const std::string &path, CardSource source, FILE *complaints) {
    DeckCard card;
    card.source = source;
    if (readCardFile(path, card.card, complaints)) deck.push_back(std::move(card));
}

std::vector<DeckCard> readDeck(const CardFolders &folders, FILE *complaints) {
    std::vector<DeckCard> deck;
    for (const std::string &name : cardNamesIn(folders.shipped))
        addCard(deck, folders.shipped + "/" + name, CardSource::shipped, complaints);

    // Machine cards from all folders are one group: sorted by name, the first folder's wins.
    std::vector<std::pair<std::string, std::string>> machine;  // name, path
    std::set<std::string> seen;
    // The choice is by name, before any card is read: a bad card in an earlier folder still hides
    // a good one of the same name in a later folder.
    for (const std::string &folder : folders.machine)
        for (const std::string &name : cardNamesIn(folder))
            if (seen.insert(name).second) machine.emplace_back(name, folder + "/" + name);
    std::sort(machine.begin(), machine.end());
    for (const auto &card : machine) addCard(deck, card.second, CardSource::machine, complaints);

    for (const std::string &name : cardNamesIn(folders.account))
        addCard(deck, folders.account + "/" + name, CardSource::account, complaints);
    return deck;
}

int findCard(const std::vector<DeckCard> &deck, CardSource source, const std::string &fileName) {
    // The same file name may occur in two groups, so the source has to match as well.
    for (size_t i = 0; i < deck.size(); i++)
        if (deck[i].source == source && deck[i].card.fileName == fileName) return int(i);
    return -1;
}
