// Where things go on the monster screen: the parts panel's slots and the stage's backdrop.
// A monster's parts sit on one of two shelves; each monster's sheet carries the cubbies of
// its own shelf, so the panel always shows a cubby behind every part.
#pragma once

enum class PartKind { Body, Eyes, Mouth, Nose, Arm, Leg, Horn, Hat, Tail, Accessory };
constexpr int kPartKinds = 10;

struct Slot {
    PartKind kind;
    int x, y, w, h;  // on the panel, and at the same place on the monster's sheet
};

// Parts sit on the panel (x below 250) and keep clear of the Clear button's corner.
// Arms, legs and horns come in pairs of neighbouring slots of their kind.
constexpr Slot kRoomySlots[] = {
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

// Thirty smaller cubbies, for the monsters with more to choose from.
constexpr Slot kPackedSlots[] = {
    {PartKind::Body, 4, 4, 120, 104},      {PartKind::Body, 128, 4, 118, 104},
    {PartKind::Eyes, 4, 112, 58, 42},      {PartKind::Eyes, 66, 112, 58, 42},
    {PartKind::Eyes, 128, 112, 58, 42},    {PartKind::Eyes, 190, 112, 58, 42},
    {PartKind::Mouth, 4, 158, 58, 38},     {PartKind::Mouth, 66, 158, 58, 38},
    {PartKind::Mouth, 128, 158, 58, 38},   {PartKind::Mouth, 190, 158, 58, 38},
    {PartKind::Nose, 4, 200, 58, 32},      {PartKind::Nose, 66, 200, 58, 32},
    {PartKind::Accessory, 128, 200, 58, 32}, {PartKind::Accessory, 190, 200, 58, 32},
    {PartKind::Arm, 4, 236, 58, 56},       {PartKind::Arm, 66, 236, 58, 56},
    {PartKind::Arm, 128, 236, 58, 56},     {PartKind::Arm, 190, 236, 58, 56},
    {PartKind::Leg, 4, 296, 44, 86},       {PartKind::Leg, 52, 296, 44, 86},
    {PartKind::Tail, 100, 296, 46, 86},    {PartKind::Horn, 150, 296, 46, 41},
    {PartKind::Horn, 200, 296, 46, 41},    {PartKind::Horn, 150, 341, 46, 41},
    {PartKind::Horn, 200, 341, 46, 41},    {PartKind::Hat, 4, 386, 90, 56},
    {PartKind::Hat, 98, 386, 90, 56},      {PartKind::Accessory, 196, 386, 50, 28},
    {PartKind::Accessory, 4, 446, 90, 30}, {PartKind::Accessory, 98, 446, 90, 30},
};

struct Shelf {
    const Slot *slots;
    int count;
    // Parts are drawn for the roomy cubbies; a shelf of smaller ones shrinks them to fit.
    bool shrinks;
};
constexpr Shelf kRoomyShelf = {kRoomySlots, sizeof kRoomySlots / sizeof kRoomySlots[0], false};
constexpr Shelf kPackedShelf = {kPackedSlots, sizeof kPackedSlots / sizeof kPackedSlots[0], true};

// The backdrop's place on the screen (and on the sheet): the stage, clear of the arrows at
// the top right, the bottom buttons and the bin, which are drawn before it.
constexpr int kStageX1 = 258, kStageY1 = 78, kStageX2 = 632, kStageY2 = 398;
// The sheet: the screen's 640 x 480, then the shelf's cubbies to the right of it.
constexpr int kScreenW = 640, kPanelW = 250;
constexpr int kSheetW = kScreenW + kPanelW, kSheetH = 480;
constexpr int kShelfX = kScreenW;
