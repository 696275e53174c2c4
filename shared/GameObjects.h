// Making and releasing the game's pictures the one way every screen does it.
#pragma once

class KGraphic;

// A new picture loaded from a data file named in the program's form ("data\gfx\...").
// A file that fails to load leaves an empty picture: the screens draw what it holds.
KGraphic *loadGamePicture(const char *name);

// Deletes what the pointer holds, if anything, and leaves the pointer null.
template <typename T>
void deleteAndClear(T *&object) {
    if (object) {
        delete object;
        object = nullptr;
    }
}
