// Steps of playing the monster screen for real, shared by its end-to-end tests: reaching
// the screen through the menu, the package's catalogues, placing parts, leaving, and
// reading what the game saved.
#pragma once

#include <string>
#include <vector>

#include "GameSession.h"
#include "MonsterCatalogue.h"

namespace monstersteps {

using testsupport::GameSession;


struct Point {
    int x, y;
};

// A placed part as the test expects to find it in the saved file.
struct Expected {
    int monster, part, x, y;
};

std::string dataFile(const std::string &name);
int monsterCount();
// The package's catalogue of one monster, as the screen reads it.
std::vector<MonsterPart> catalogue(int monster);
// The active parts of a catalogue, by part number.
std::vector<int> activeParts(const std::vector<MonsterPart> &parts);
// From the start of the game to the monster screen, through the menu's monster button.
void enterMonsterScreen(GameSession &game);
// Leaves the monster screen with Escape, then the game through its window.
void leaveAndQuit(GameSession &game);
// Writes the built monsters' table into the game's home folder, as an earlier run left it.
void writeSavedMonsters(GameSession &game);
// Reads the saved monsters file into the built monsters' table.
void readSavedMonsters(GameSession &game);
// Every placed entry of the built monsters' table, in entry order per monster.
std::vector<Expected> placedParts();
void expectPlaced(const std::vector<Expected> &expected);
// Drags a part by its middle from the panel so that its top-left corner lands at `at`.
Expected placeFromPanel(GameSession &game, int monster, const std::vector<MonsterPart> &parts, int part, Point at);

}  // namespace monstersteps
