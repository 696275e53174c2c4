/*
 * Keeps the plugged-in joysticks and game controllers open and reads their state directly instead
 * of through events. hostJoystickStart brings up SDL's service, after which hostJoystickRefresh
 * matches the list of open devices to what is plugged in. hostJoystickUpdate fetches fresh state,
 * and hostGamepadRead turns one device's state into a common form, with or without a controller
 * mapping. The functions share the device list and the started flag, and a device's index is its
 * place in that list. Refreshing can therefore change which device an index means.
 */
#include "HostJoystick.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One open device. With a controller, joystick is borrowed from it and must not be closed
// separately; without one, joystick is a handle of its own.
struct OpenDevice {
    SDL_JoystickID id;
    SDL_Joystick *joystick;
    SDL_GameController *controller;  // null when the device has no mapping
};

bool started = false;
// The reason hostJoystickStart reports while refusing is set.
std::string refusal;
bool refusing = false;
std::vector<OpenDevice> devices;

// The devices' events would reach the event pump one per call and push the keys and the
// mouse behind them; their state is read directly instead.
void ignoreDeviceEvents() {
    // Plugging and unplugging are ignored as well, since hostJoystickRefresh finds those changes
    // by comparing the devices itself.
    const Uint32 types[] = {SDL_JOYAXISMOTION,         SDL_JOYBALLMOTION,       SDL_JOYHATMOTION,
                            SDL_JOYBUTTONDOWN,         SDL_JOYBUTTONUP,         SDL_CONTROLLERAXISMOTION,
                            SDL_CONTROLLERBUTTONDOWN,  SDL_CONTROLLERBUTTONUP,  SDL_CONTROLLERTOUCHPADDOWN,
                            SDL_CONTROLLERTOUCHPADMOTION, SDL_CONTROLLERTOUCHPADUP, SDL_CONTROLLERSENSORUPDATE,
                            SDL_JOYDEVICEADDED,        SDL_JOYDEVICEREMOVED,    SDL_CONTROLLERDEVICEADDED,
                            SDL_CONTROLLERDEVICEREMOVED, SDL_CONTROLLERDEVICEREMAPPED};
    for (Uint32 type : types) SDL_EventState(type, SDL_IGNORE);
}

// Closes just the handle that was opened: closing a controller also lets go of its joystick.
void closeDevice(const OpenDevice &d) {
    if (d.controller)
        SDL_GameControllerClose(d.controller);
    else
        SDL_JoystickClose(d.joystick);
}

// Compares instance ids, which stay with a device while it is plugged in; SDL's device indexes
// shift as others come and go.
bool isOpen(SDL_JoystickID id) {
    return std::any_of(devices.begin(), devices.end(), [id](const OpenDevice &d) { return d.id == id; });
}

float axisValue(Sint16 raw) {
    // The raw range is lopsided: 32767 gives exactly 1, but -32768 would give slightly less than
    // -1 and is clamped.
    return std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
}

void readController(SDL_GameController *c, HostGamepadState *s) {
    s->stickX = axisValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
    s->stickY = axisValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    s->up = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
    s->down = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    s->left = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    s->right = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    s->buttonA = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A);
    s->buttonB = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B);
}

// Without a mapping: the first two axes, the first hat and the first two buttons.
void readJoystick(SDL_Joystick *j, HostGamepadState *s) {
    // Parts the device lacks are skipped and keep the rest values hostGamepadRead has set.
    if (SDL_JoystickNumAxes(j) >= 2) {
        s->stickX = axisValue(SDL_JoystickGetAxis(j, 0));
        s->stickY = axisValue(SDL_JoystickGetAxis(j, 1));
    }
    if (SDL_JoystickNumHats(j) >= 1) {
        Uint8 hat = SDL_JoystickGetHat(j, 0);
        // The hat is a set of bits, so a diagonal turns on two directions at once.
        s->up = hat & SDL_HAT_UP;
        s->down = hat & SDL_HAT_DOWN;
        s->left = hat & SDL_HAT_LEFT;
        s->right = hat & SDL_HAT_RIGHT;
    }
    // SDL answers 0 for a button the device does not have, so no count is needed here.
    s->buttonA = SDL_JoystickGetButton(j, 0) != 0;
    s->buttonB = SDL_JoystickGetButton(j, 1) != 0;
}

}  // namespace

bool hostJoystickStart(char *error, size_t errorSize) {
    // Tested before started, so that a service already running is shut down too.
    if (refusing) {
        // As if the service had never come up: no devices, nothing to read.
        for (const OpenDevice &d : devices) closeDevice(d);
        // The devices are closed and forgotten before the subsystem quits, so no handle outlives
        // the service.
        devices.clear();
        // SDL counts the starts of a subsystem; quitting is done just when this code holds one.
        if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        started = false;
        snprintf(error, errorSize, "%s", refusal.c_str());
        return false;
    }
    if (started) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        snprintf(error, errorSize, "%s", SDL_GetError());
        return false;
    }
    ignoreDeviceEvents();
    started = true;
    return true;
}

bool hostJoystickRefresh() {
    if (!started) return false;
    // Brings SDL's view of the devices up to date first, so that the attachment tests and the
    // device count below are current.
    hostJoystickUpdate();
    size_t before = devices.size();
    // Closes the detached devices while removing them. remove_if tests each element exactly once,
    // so no handle is closed twice, and the remaining devices keep their order.
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [](const OpenDevice &d) {
                                     if (SDL_JoystickGetAttached(d.joystick)) return false;
                                     closeDevice(d);
                                     return true;
                                 }),
                  devices.end());
    bool changed = devices.size() != before;
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count; i++) {
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        // A negative id means the index is no longer valid. Devices already open are passed over,
        // so repeated calls do not open them again.
        if (id < 0 || isOpen(id)) continue;
        OpenDevice d = {id, nullptr, nullptr};
        if (SDL_IsGameController(i)) d.controller = SDL_GameControllerOpen(i);
        // A device that is no controller, or whose controller failed to open, is tried as a plain
        // joystick.
        d.joystick = d.controller ? SDL_GameControllerGetJoystick(d.controller) : SDL_JoystickOpen(i);
        // Not remembered as failed, so the next refresh tries it again.
        if (!d.joystick) continue;
        devices.push_back(d);
        changed = true;
    }
    return changed;
}

int hostJoystickCount() {
    return static_cast<int>(devices.size());
}

bool hostJoystickDescribe(int index, HostJoystickInfo *info) {
    if (index < 0 || index >= hostJoystickCount()) return false;
    SDL_Joystick *j = devices[index].joystick;
    const char *name = SDL_JoystickName(j);
    // SDL may know no name, which gives an empty string; a name longer than 255 bytes is cut.
    snprintf(info->product, sizeof info->product, "%s", name ? name : "");
    info->axes = SDL_JoystickNumAxes(j);
    info->buttons = SDL_JoystickNumButtons(j);
    return true;
}

void hostJoystickUpdate() {
    if (started) SDL_JoystickUpdate();
}

// The state is reset before the index is checked, so a wrong index leaves everything at rest. It
// answers from the last update and does not fetch news itself.
bool hostGamepadRead(int index, HostGamepadState *state) {
    *state = HostGamepadState{};
    if (index < 0 || index >= hostJoystickCount()) return false;
    const OpenDevice &d = devices[index];
    if (d.controller)
        readController(d.controller, state);
    else
        readJoystick(d.joystick, state);
    return true;
}

// Takes effect at the next hostJoystickStart; until then open devices stay open and readable. The
// reason is copied, so the caller need not keep it.
void hostJoystickRefuseStartForTest(const char *reason) {
    refusing = reason != nullptr;
    refusal = reason ? reason : "";
}
