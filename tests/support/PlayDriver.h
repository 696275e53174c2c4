// A child's moves through the real game, for the tests that play it for a long time or
// kill it again and again: getting from screen to screen and doing something on each.
// Every move gives up quietly when the game has gone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameSession.h"

namespace testsupport {

// The glow board's holes and pens, in game pixels.
int holeX(int column);
int holeY(int row);
// A click held long enough for a game slowed by a busy machine to see it.
void tap(GameSession &game, int x, int y);
void pickPen(GameSession &game, int pen);
// Drags slowly enough along a row for the game to see the pointer over every hole.
void paintRow(GameSession &game, int row, int fromColumn, int toColumn);
// The value of a hole in the bytes of a boards file; -999 when the file is too short.
int32_t savedHole(const std::vector<uint8_t> &boards, int board, int column, int row);

// The screens, each recognised by a stretch of its own background that nothing covers.
bool waitForMenu(GameSession &game, int timeoutMs = 120000);
bool openGlowScreen(GameSession &game);
bool openMonsterScreen(GameSession &game);
// The two steps of openMonsterScreen, for a test that answers a message box between them.
void clickMonsterButton(GameSession &game);
bool waitForMonsterScreen(GameSession &game);
bool openOptions(GameSession &game);
// From the glow or monster screen with Escape, or from the options by their way back.
bool escapeToMenu(GameSession &game);
bool optionsBackToMenu(GameSession &game);

// The parts of a monster's catalogue in the package that the panel offers.
struct PanelPart {
    int number;
    int panelX, panelY;  // where it rests on the panel
    int width, height;
};
std::vector<PanelPart> panelParts(int monster);
// Drags a panel part by its middle so that its top-left corner lands at (x, y), the press
// held still for holdMs first.
void placePart(GameSession &game, const PanelPart &part, int x, int y, int holdMs = 150);

// The options screen's controls.
extern const int kSoundRailY, kMusicRailY;
extern const int kFullScreenBoxX, kFullScreenBoxY;

}  // namespace testsupport
