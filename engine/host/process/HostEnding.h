// Ending when told, and ending when the display is lost. SIGTERM, SIGINT and SIGHUP ask the
// game to end by its normal path (as the window's close does); when that path is stuck (a
// frozen display), a watchdog runs the last words (which write what is not yet written) and
// ends the process with status 0 within a few seconds. A lost display connection runs the
// last words and ends with status 1. Neither the signal handler, the watchdog nor the
// display's error handlers call Xlib or SDL.
#pragma once

// Installs the signal handlers, starts the watchdog and guards the display connections
// opened so far; lastWords runs on whichever thread ends the game and should take at most a
// second. lostDisplay is the line said when the display goes; refusedRequest the format
// (error, request and minor codes) of the line said once for a refused request. Call once,
// early, on the main thread.
void hostEndWhenTold(void (*lastWords)(), const char *lostDisplay, const char *refusedRequest);

// True once an ending signal came.
bool hostEndRequested();

// Xlib's error handlers of our own for every connection: a refused request is ignored (the
// game can live without a mode query, say), a lost connection ends the game at once. Again
// after GTK or SDL opened a connection, since each installs its own.
void hostGuardDisplayConnections();
