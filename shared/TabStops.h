// The spots Tab takes the keyboard's pointer to on a screen, gathered in order and handed
// to the input layer as the screen opens.
#pragma once

#include <cstdint>

#include "ScreenButton.h"

struct TabStops {
    static constexpr int kMost = 64;
    short at[kMost][2];
    int count = 0;

    // A spot off the game's picture (from a file's stray value) is left out.
    void add(int64_t x, int64_t y);
    // The middle of a button.
    void add(const ScreenButton &button);
    // These are now the screen's stops.
    void use() const;
};
