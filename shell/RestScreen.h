// The rest screen, shown when the play time a grown-up set is over: a calm night picture
// fading in over a soft lullaby, no words. Clicks are let through only after a few
// seconds, so a child's hand on the button does not wave it away; a click then ends it.
#pragma once

#include <cstdint>

// How long the rest screen ignores the button.
constexpr uint32_t kRestHoldMs = 4000;

// Runs the rest screen until the click after the hold, or until the window quits.
void doRest();
