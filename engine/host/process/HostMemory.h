// How the game's memory goes back to the system: at once for large blocks, and for the
// rest when a screen is left, never in the middle of play.
#pragma once

// Sets the allocator's policy; called once at start-up.
void hostSetMemoryPolicy();
// Gives the memory freed since the last call back to the system.
void hostGiveMemoryBack();
