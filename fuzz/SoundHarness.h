// What the sound harnesses share: their channels are mixed by hand, without an audio
// device (SoundHarness.cpp sets that up before the first input), and a few buffers are
// played of whatever was loaded.
#pragma once

// Mixes `buffers` device buffers, running the completion procedures that refill them.
void playBuffers(int buffers);
