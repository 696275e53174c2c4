// The monster on show: its backdrop, the parts panel, the placed parts and the carried
// part; taking parts up and letting them go.
#pragma once

// Draws the monster for one frame and serves taking and letting go. With `forPrint`
// it draws the placed parts alone on white.
void displayMonster(bool forPrint);
// Draws the placed parts and takes one up under the pressed pointer.
void drawPieces();
// The backdrop of the monster on show, and its placed parts, drawn and nothing else.
void drawBackdrop();
void drawPlacedParts();
// Lets the carried part go at the pointer.
void dropPiece(long part);
// Lets the carried part go at (x, y): thrown away over the panel or the bin, else
// placed in the lowest free entry.
void dropPieceAt(long part, int x, int y);

// True over the parts panel and the bin corner, where a part let go is thrown away.
bool isDiscardZone(int x, int y);
// The first catalogue record whose panel rectangle holds (x, y) strictly, or 0.
int panelRecordAt(int x, int y);
// The lowest entry of a monster whose placed part holds (x, y) strictly, or 0.
int placedEntryAt(int monster, int x, int y);
