// Click to carry: the left button as the game sees it when clicks stand in for holding the
// button down. A click presses it; when the screen took something in hand during that
// press, it stays down after the click until the next click (whose press and release the
// game never sees) or Escape. A click that took nothing in hand is a press and a release,
// the release seen no earlier than the next event pump, however quick the click. A
// press dragged some way before its release is a drag as ever: the release ends it.
#pragma once

#include <cstdint>

struct ClickToCarry {
    enum Phase { idle, pressing, carrying, ending };
    Phase phase = idle;
    bool holdAsked = false;    // the screen took something in hand during this press
    uint64_t pressPump = 0;    // the event pump the press was seen after
    int pressX = 0, pressY = 0;  // where the press began
    bool dragged = false;      // the pointer went far from there with the button held
    bool escapeSwallowed = false;  // the Escape that ended a carry is still down
};

// Further than this from where it began, a press is a drag (game pixels): more than a hand's
// tremble on a click.
constexpr int kClickWander = 12;

struct CarryInput {
    bool physicalDown;  // the button really held
    bool escapeDown;
    int x, y;           // the pointer
    uint64_t pump;      // how many times the events have been pumped
};
// The button for the game.
bool carriedButton(ClickToCarry &carry, const CarryInput &in);
// The screen took something in hand: a press now under way carries it past the click.
void holdCarriedPress(ClickToCarry &carry);
// Ends a carry as a release would, as when the screen is left.
void endCarry(ClickToCarry &carry);
// True while the Escape that ended a carry is held: the screen must not see it.
bool escapeEndedCarry(ClickToCarry &carry, bool escapeDown);
