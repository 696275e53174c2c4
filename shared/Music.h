// The one place that changes the background music.
#pragma once

// Replaces the music now playing (snd_music) with the named data file, looping from its
// start. Naming the music already playing starts it again from the beginning.
void playMusic(const char *name);
