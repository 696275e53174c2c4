// Keys that act once a press: a key held down acts on the frame it goes down and not
// again until it has come up.
#pragma once

#include "KInput.h"

typedef bool (*KeyTest)(EKeyboardLayout key);

struct FreshKeys {
    bool held[K_KEY_COUNT] = {};
};

// The keys down now count as held: they act only once they have come up (the keys that
// opened a screen do not act on it).
void holdKeysDownNow(FreshKeys &keys, KeyTest keyDown = KInput::isPressed);
// True on the frame the key goes down. Look at every key of interest each frame.
bool freshPress(FreshKeys &keys, EKeyboardLayout key, KeyTest keyDown = KInput::isPressed);
