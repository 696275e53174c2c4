#include "MonsterClearing.h"

#include "BuiltMonsters.h"
#include "KSound.h"
#include "GameGlobals.h"

// Positions are left as they are: a free entry's position means nothing.
static void emptyMonster(int monster) {
    for (PlacedPart &entry : allMonsters[monster]) entry.part = 0;
}

void clearCurrentAlien() {
    if (snd_clear) snd_clear->playSample();
    emptyMonster(currentAlien);
}

void resetMonsters() {
    inHand = -1;
    for (int monster = 0; monster < kMonsterSlots; monster++) emptyMonster(monster);
}
