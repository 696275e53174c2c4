// A record of the moments the game stands still, for the soak test: when the environment
// names a file in ZIMZAM_FRAME_LOG, every stretch of 20 ms or more between two event
// pumps is appended to it as one line of whole milliseconds. A frame pumps events at
// least once, so the longest stretch bounds the longest frame. Without the variable
// nothing is measured or written.
#pragma once

// Called by every event pump.
void noteEventPump();
