/*
 * Starts SDL's joystick subsystem, then counts devices and opens them by index, which work only
 * after a successful start.
 */
#include "HostJoystick.h"

#include <SDL.h>
#include <cstdio>

bool hostJoystickStart(char *error, size_t errorSize) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        snprintf(error, errorSize, "%s", SDL_GetError());
        return false;
    }
    return true;
}

int hostJoystickCount() {
    return SDL_NumJoysticks();
}

bool hostJoystickOpen(int index, HostJoystickInfo *info) {
    SDL_Joystick *joystick = SDL_JoystickOpen(index);
    if (!joystick) return false;
    const char *name = SDL_JoystickName(joystick);
    // SDL may have no name for a device, which gives an empty product; longer names are cut at 255
    // characters.
    snprintf(info->product, sizeof info->product, "%s", name ? name : "");
    info->axes = SDL_JoystickNumAxes(joystick);
    info->buttons = SDL_JoystickNumButtons(joystick);
    return true;
}
