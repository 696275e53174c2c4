// Only one game at a time may own the saved files: a second start shows the first, or takes
// the place of a first game that is stuck, and never ends without a word.
#pragma once

// True when this start is to play; otherwise it ends with exitStatus.
bool claimTheGame(int *exitStatus);
