// The keyboard as a pointing device: the arrows steer the pointer, a little for a tap and
// faster the longer they are held; Space and Return are the button; Tab and Shift+Tab jump
// to the spots the screen named. What moves the pointer and when lies in GamepadPointer.
#pragma once

#include <cstdint>

#include "KEvent.h"

// Key events as they are pumped, so that a tap that came and went between two readings
// still counts.
void keyboardPointerEvent(const EventRecord &event);
// Called at each event pump, before its events.
void keyboardPointerPumped();
// How far to move now, in pixels: the taps not yet taken, and what the held arrows cover
// in that many seconds, at up to fullSpeed pixels a second. True when an arrow is held or
// was tapped.
bool keyboardPointerMotion(double seconds, double fullSpeed, uint64_t now, double *dx, double *dy);
// Space or Return is held, or went down since the last reading.
bool keyboardButtonDown();
// The spots Tab visits, in order (copied, at most kMostTabStops).
constexpr int kMostTabStops = 64;
void setKeyboardTabStops(const short (*stops)[2], int count);
// A Tab or Shift+Tab asked for a spot since the last call: where to put the pointer.
bool takeTabJump(int *x, int *y);
void resetKeyboardPointer();
