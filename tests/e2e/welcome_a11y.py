#!/usr/bin/python3
"""The welcome window as a screen reader meets it.

Run inside its own D-Bus session (dbus-run-session), with the X server in DISPLAY:
starts the program given on the command line, finds its window in the accessibility
tree, checks that every control has a name and a description and that the labels are
tied to their controls, ticks the two Access boxes, picks the largest pointer and
presses Play, all through the accessible interfaces. Then it waits for the program to
end and ends with its status. Anything wrong is one line on standard error and status 3
(the program is ended first).
"""

import os
import subprocess
import sys
import time

import pyatspi

WINDOW_TITLE = "Welcome to Zimzam"

# role, name: every control a person reaches in the window.
CONTROLS = [
    ("check box", "Full screen"),
    ("combo box", "Window size"),
    ("check box", "Gamepad moves the pointer"),
    ("spin button", "Gamepad pointer speed"),
    ("check box", "Click to pick up and click to put down"),
    ("check box", "Move the pointer with the keys"),
    ("combo box", "Pointer size"),
    ("push button", "Help"),
    ("push button", "Quit"),
    ("push button", "Play"),
]

# The controls whose visible label stands beside them: name, the label's text.
LABELLED = {
    "Window size": "Window size",
    "Gamepad pointer speed": "Gamepad pointer speed (1 slow, 5 fast)",
    "Pointer size": "Pointer size",
}


class Problem(Exception):
    pass


def walk(accessible, depth=0):
    if accessible is None or depth > 40:
        return
    yield accessible
    for i in range(accessible.childCount):
        try:
            child = accessible.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find_window(game, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if game.poll() is not None:
            raise Problem("the program ended (status %d) before its window showed" % game.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is None:
                    continue
                for j in range(app.childCount):
                    window = app.getChildAtIndex(j)
                    if window is not None and window.name == WINDOW_TITLE:
                        return window
            except Exception:
                # An application that went away while being asked.
                continue
        time.sleep(0.25)
    raise Problem("no accessible window named %r" % WINDOW_TITLE)


def action_named(accessible, wanted):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == wanted:
            return action, i
    raise Problem("%r has no %r action" % (accessible.name, wanted))


def check_window(window):
    found = {}
    for accessible in walk(window):
        found.setdefault((accessible.getRoleName(), accessible.name), accessible)

    pictures = [a for (role, _), a in found.items() if role in ("icon", "image")]
    if not pictures:
        raise Problem("the window's picture is not in the accessible tree")
    for picture in pictures:
        if not picture.name or not picture.description:
            raise Problem("the picture has no name or no description (%r, %r)" % (picture.name, picture.description))

    controls = {}
    for role, name in CONTROLS:
        accessible = found.get((role, name))
        if accessible is None:
            seen = sorted("%s %r" % key for key in found if key[1])
            raise Problem("no %s named %r; named ones: %s" % (role, name, ", ".join(seen)))
        if not accessible.description:
            raise Problem("the %s %r has no description" % (role, name))
        controls[name] = accessible

    for name, label_text in LABELLED.items():
        targets = []
        for relation in controls[name].getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
        if not any(t is not None and t.name == label_text for t in targets):
            raise Problem("%r is not labelled by %r (labels: %r)" % (name, label_text, [t.name for t in targets if t]))

    # The underlined letters reach the boxes and buttons with Alt.
    for role, name in CONTROLS:
        if role in ("check box", "push button"):
            action, index = action_named(controls[name], "click")
            binding = action.getKeyBinding(index)
            if "<Alt>" not in binding:
                raise Problem("%r has no Alt key of its own (%r)" % (name, binding))
    return controls


def choose_and_play(controls):
    for name in ("Click to pick up and click to put down", "Move the pointer with the keys"):
        box = controls[name]
        if box.getState().contains(pyatspi.STATE_CHECKED):
            raise Problem("%r is ticked on a first run" % name)
        action, index = action_named(box, "click")
        action.doAction(index)
        end = time.monotonic() + 10
        while not box.getState().contains(pyatspi.STATE_CHECKED):
            if time.monotonic() > end:
                raise Problem("%r did not tick" % name)
            time.sleep(0.1)
    size = controls["Pointer size"]
    # The program's record tells the test whether this choice arrived.
    if not size.querySelection().selectChild(2):
        raise Problem("the pointer size could not be chosen")
    action, index = action_named(controls["Play"], "click")
    action.doAction(index)


def main():
    environment = dict(os.environ)
    # The program speaks to assistive technology unless told not to.
    for name in ("NO_AT_BRIDGE", "GTK_A11Y"):
        environment.pop(name, None)
    game = subprocess.Popen(sys.argv[1:], env=environment)
    try:
        controls = check_window(find_window(game, 60))
        choose_and_play(controls)
    except Exception as problem:
        print("welcome_a11y: %s" % problem, file=sys.stderr, flush=True)
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
        sys.exit(3)
    sys.exit(game.wait())


if __name__ == "__main__":
    main()
