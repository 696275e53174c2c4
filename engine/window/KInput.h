// Polled input: the pointer, the mouse button, the keyboard, the system pointer's
// visibility, and the gamepads. All members are class-wide.
//
// A gamepad can stand in for the mouse: its left stick or direction pad moves the pointer,
// its A button is the left mouse button and its B button is Escape. The pointer and the
// button then come from whichever of mouse and gamepad moved or pressed last.
//
// For children who cannot hold a button while aiming there are two more ways to play, off
// unless asked for: click to carry (a click starts what a press starts, the next click ends
// it) and the keyboard pointer (arrows move the pointer, Space or Return is the button, Tab
// visits the screen's controls). Fingers on a touch screen always play: the first finger
// down is the pointer and its button, and every finger can be read on its own.
#pragma once

#include <cstdint>

#include "KEvent.h"

struct HostWindow;

// The engine's key numbers; each stands for one physical key.
enum EKeyboardLayout {
    K_KEY_LEFT, K_KEY_UP, K_KEY_DOWN, K_KEY_RIGHT, K_KEY_SPACE, K_KEY_LSHIFT, K_KEY_RSHIFT,
    K_KEY_RETURN, K_KEY_RCONTROL, K_KEY_LCONTROL,
    K_KEY_F1, K_KEY_F2, K_KEY_F3, K_KEY_F4, K_KEY_F5, K_KEY_F6, K_KEY_F7, K_KEY_F8, K_KEY_F9,
    K_KEY_F10, K_KEY_F11, K_KEY_F12,
    K_KEY_BACKSPACE, K_KEY_TAB, K_KEY_ESCAPE,
    K_KEY_A, K_KEY_B, K_KEY_C, K_KEY_D, K_KEY_E, K_KEY_F, K_KEY_G, K_KEY_H, K_KEY_I, K_KEY_J,
    K_KEY_K, K_KEY_L, K_KEY_M, K_KEY_N, K_KEY_O, K_KEY_P, K_KEY_Q, K_KEY_R, K_KEY_S, K_KEY_T,
    K_KEY_U, K_KEY_V, K_KEY_W, K_KEY_X, K_KEY_Y, K_KEY_Z,
    K_KEY_0, K_KEY_1, K_KEY_2, K_KEY_3, K_KEY_4, K_KEY_5, K_KEY_6, K_KEY_7, K_KEY_8, K_KEY_9,
    K_KEY_PAD0, K_KEY_PAD1, K_KEY_PAD2, K_KEY_PAD3, K_KEY_PAD4, K_KEY_PAD5, K_KEY_PAD6,
    K_KEY_PAD7, K_KEY_PAD8, K_KEY_PAD9,
    K_KEY_PADMULTIPLY, K_KEY_PADPLUS, K_KEY_PADMINUS, K_KEY_PADDECIMAL, K_KEY_PADDIVIDE,
    K_KEY_PADCLEAR,
    K_KEY_COMMAND, K_KEY_LOPTION, K_KEY_ROPTION, K_KEY_CAPSLOCK, K_KEY_F14,
    K_KEY_SEMICOLON, K_KEY_EQUAL, K_KEY_COMMA, K_KEY_MINUS, K_KEY_PERIOD, K_KEY_SLASH,
    K_KEY_GRAVE, K_KEY_LBRACKET, K_KEY_BACKSLASH, K_KEY_RBRACKET, K_KEY_QUOTE,
    K_KEY_HOME, K_KEY_END, K_KEY_PAGEUP, K_KEY_PAGEDOWN, K_KEY_DELETE,
    K_KEY_COUNT
};

// One entry of the key table: the enumerator and the virtual key code of its key position.
struct KeyboardLayoutEntry {
    int32_t key;
    uint16_t virtualKeyCode;
};
extern const KeyboardLayoutEntry KeyboardLayout[K_KEY_COUNT];

class KInput {
public:
    static void initInput(HostWindow *window);
    static short getMouseX();
    static short getMouseY();
    static bool getLeftButtonState();
    static void showPointer();
    static void hidePointer();
    static bool isPressed(EKeyboardLayout key);

    // Gamepad discovery.
    static void initHID();
    static void closeHID();

    // Turns the gamepad pointer on or off; off, gamepads do nothing. Speed level 1 (the
    // slowest) to 5; other values are brought into that range.
    static void setGamepadPointer(bool enabled, int speedLevel);

    // Click to carry. A click presses the button for the game; when the screen says, during
    // that press, that it took something in hand (holdPress), the button stays down for the
    // game after the click until the next click, which releases it and does nothing else, or
    // until Escape. A click that took nothing in hand is a whole press and release, so every
    // button acts on one click.
    static void setClickToCarry(bool enabled);
    static bool clickToCarry();
    static void holdPress();
    // True while a click holds the button down for the game: something is in hand.
    static bool isCarryingByClick();
    // Ends what a click holds as a release would, as when the screen is left.
    static void dropCarried();

    // The keyboard pointer: arrows move the pointer (slowly when tapped, faster when held),
    // Space or Return is the left button, Tab and Shift+Tab jump to the screen's tab stops.
    static void setKeyboardPointer(bool enabled);
    static bool keyboardPointer();
    // The spots Tab visits on the screen now shown, in order, game pixels; copied. A screen
    // sets them as it opens; null or 0 leaves Tab nothing to do.
    static void setTabStops(const short (*stops)[2], int count);

    // Fingers on a touch screen now down, in game pixels, oldest first (at most kMostTouches).
    struct Touch {
        int64_t id;
        short x, y;
    };
    static constexpr int kMostTouches = 10;
    static int getTouches(Touch *touches);
    // True while a finger is down, or moved or pressed last: the game hides its pointer.
    static bool touchLeads();

    // The window's event pump tells: before it takes events, and each event it takes.
    static void eventsPumped();
    static void eventTaken(const EventRecord &event);

    static bool _cursorVisibility;
    static int32_t _cursorVis;
    static HostWindow *_hwnd;
    static bool joystick[2];
    static bool _gamepadPointer;
    static int32_t _gamepadSpeed;
};
