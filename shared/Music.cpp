#include "Music.h"

#include "GameObjects.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "GameGlobals.h"

void playMusic(const char *name) {
    // Deleting the old music stops its stream before its buffers go.
    deleteAndClear(snd_music);
    snd_music = new KSound();
    snd_music->loadStream(KMiscTools::makeFilePath(name));
    snd_music->playStream(true);
}
