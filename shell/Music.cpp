#include "Music.h"

#include "KMiscTools.h"
#include "KSound.h"
#include "ShellGlobals.h"

void playMusic(const char *name) {
    // Deleting the old music stops its stream before its buffers go.
    if (snd_music) {
        delete snd_music;
        snd_music = nullptr;
    }
    snd_music = new KSound();
    snd_music->loadStream(KMiscTools::makeFilePath(name));
    snd_music->playStream(true);
}
