/*
 * Compares each key with its state at the last look, kept in held, to tell a new press.
 */
#include "FreshKeys.h"

void holdKeysDownNow(FreshKeys &keys, KeyTest keyDown) {
    for (int k = 0; k < K_KEY_COUNT; k++) keys.held[k] = keyDown(EKeyboardLayout(k));
}

bool freshPress(FreshKeys &keys, EKeyboardLayout key, KeyTest keyDown) {
    const bool down = keyDown(key), fresh = down && !keys.held[key];
    keys.held[key] = down;
    return fresh;
}
