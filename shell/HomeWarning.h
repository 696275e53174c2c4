// Telling a parent, once at start-up, that nothing the child makes will be kept.
#pragma once

// When no file can be made in the home folder (read-only, full, missing or no home at
// all), says so on standard error and in a message box, then returns: the game is still
// played, it only cannot keep anything.
void warnWhenHomeIsUnwritable();
