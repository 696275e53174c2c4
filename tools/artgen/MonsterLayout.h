// Where things go on the monster screen: the parts panel's slots (the same for every
// monster, so the panel background can show a cubby for each) and the stage's backdrop.
#pragma once

enum class PartKind { Body, Eyes, Mouth, Nose, Arm, Leg, Horn, Hat, Tail, Accessory };

struct Slot {
    PartKind kind;
    int x, y, w, h;  // on the panel, and at the same place on the monster's sheet
};

// Parts sit on the panel (x below 250) and keep clear of the Clear button's corner.
constexpr Slot kSlots[] = {
    {PartKind::Body, 6, 6, 118, 128},      {PartKind::Body, 128, 6, 116, 128},
    {PartKind::Eyes, 6, 140, 76, 50},      {PartKind::Eyes, 86, 140, 76, 50},
    {PartKind::Eyes, 166, 140, 78, 50},    {PartKind::Mouth, 6, 196, 76, 46},
    {PartKind::Mouth, 86, 196, 76, 46},    {PartKind::Mouth, 166, 196, 78, 46},
    {PartKind::Arm, 6, 248, 80, 62},       {PartKind::Arm, 90, 248, 80, 62},
    {PartKind::Nose, 174, 248, 70, 30},    {PartKind::Nose, 174, 280, 70, 30},
    {PartKind::Leg, 6, 316, 46, 88},       {PartKind::Leg, 56, 316, 46, 88},
    {PartKind::Horn, 106, 316, 42, 52},    {PartKind::Horn, 152, 316, 42, 52},
    {PartKind::Accessory, 106, 372, 88, 32}, {PartKind::Tail, 198, 316, 46, 88},
    {PartKind::Hat, 6, 410, 90, 64},       {PartKind::Accessory, 100, 410, 90, 64},
};
constexpr int kSlotCount = sizeof kSlots / sizeof kSlots[0];

// The backdrop's place on the screen (and on the sheet): the stage, clear of the arrows at
// the top right, the bottom buttons and the bin, which are drawn before it.
constexpr int kStageX1 = 258, kStageY1 = 78, kStageX2 = 632, kStageY2 = 398;
constexpr int kSheetW = 640, kSheetH = 480;
