#include <gtest/gtest.h>

#include <set>

#include "BoardKeys.h"

static std::set<int> heldKeys;
static bool keyHeld(EKeyboardLayout key) { return heldKeys.count(key) > 0; }

TEST(BoardKeys, FunctionKeysPickTheBoard) {
    const struct { std::set<int> keys; int current, shown; } cases[] = {
        {{}, 3, 3},                          // no key: the board stays
        {{K_KEY_F1}, 5, 0},
        {{K_KEY_F5}, 0, 4},
        {{K_KEY_F1, K_KEY_F8}, 0, 7},        // several held: the last in key order wins
        {{K_KEY_F9}, 0, 8},                  // boards 8 and 9 are reachable too
        {{K_KEY_F10}, 2, 9},
        {{K_KEY_F11, K_KEY_ESCAPE, K_KEY_1}, 6, 6},  // other keys change nothing
    };
    for (const auto &k : cases) {
        heldKeys = k.keys;
        EXPECT_EQ(boardChosenByKeys(k.current, keyHeld), k.shown);
    }
}
