/*
 * Turns the physical button into the button state the game sees, so a click can pick something up
 * and carry it without holding. A press moves idle to pressing; if holdCarriedPress was called
 * meanwhile, letting go leads to carrying, which reports the button as down until the next press
 * or Escape.
 */
#include "ClickToCarry.h"

#include <cstdlib>

bool carriedButton(ClickToCarry &carry, const CarryInput &in) {
    if (!in.escapeDown) carry.escapeSwallowed = false;
    switch (carry.phase) {
    case ClickToCarry::idle:
        if (!in.physicalDown) return false;
        carry.phase = ClickToCarry::pressing;
        carry.holdAsked = false;
        carry.pressPump = in.pump;
        carry.pressX = in.x;
        carry.pressY = in.y;
        carry.dragged = false;
        return true;
    case ClickToCarry::pressing:
        // Measured from the press point on each axis; once set, dragged stays set even if the
        // pointer comes back.
        if (std::abs(in.x - carry.pressX) > kClickWander || std::abs(in.y - carry.pressY) > kClickWander)
            carry.dragged = true;
        // A quick click still shows the game its press until the events are next pumped.
        if (in.physicalDown || in.pump == carry.pressPump) return true;
        carry.phase = carry.holdAsked && !carry.dragged ? ClickToCarry::carrying : ClickToCarry::idle;
        return carry.phase == ClickToCarry::carrying;
    case ClickToCarry::carrying:
        if (in.escapeDown) {
            carry.escapeSwallowed = true;
            carry.phase = ClickToCarry::idle;
            return false;
        }
        if (!in.physicalDown) return true;
        // Waiting in ending keeps this same press from starting a new one in idle.
        carry.phase = ClickToCarry::ending;
        return false;
    case ClickToCarry::ending:
        // The click that put it down does nothing more.
        if (!in.physicalDown) carry.phase = ClickToCarry::idle;
        return false;
    }
    return false;
}

void holdCarriedPress(ClickToCarry &carry) {
    if (carry.phase == ClickToCarry::pressing) carry.holdAsked = true;
}

void endCarry(ClickToCarry &carry) {
    if (carry.phase == ClickToCarry::carrying) carry.phase = ClickToCarry::idle;
    if (carry.phase == ClickToCarry::pressing) carry.holdAsked = false;
}

bool escapeEndedCarry(ClickToCarry &carry, bool escapeDown) {
    if (!escapeDown) carry.escapeSwallowed = false;
    // Stays true until Escape is let go, so one key press counts once.
    return carry.escapeSwallowed;
}
