// One game per account: the first start owns the saved files for its whole life; a later
// start brings that game's window to the front and ends, or, when that game is stuck (no
// answer, and no sign of life for a while), ends it and plays in its place.
#pragma once

class KOneGame {
public:
    enum Claim {
        kClaimed,          // this process is the game
        kAnotherGameRuns,  // a game already plays with these files
        kUnguarded,        // no lock could be made: play without one
    };
    enum Answer {
        kCameForward,     // the running game answered and comes to the front
        kGameGone,        // it ended meanwhile: this process is the game now
        kReplacedStuckGame,  // it was stuck and has been ended: this process is the game now
        kNoAnswer,        // it neither answers nor can be ended
    };

    // A game whose loop has not run for this long, and does not answer, is stuck.
    static constexpr long kStuckAfterMs = 10000;

    // Claims the game for the files in homeFolder (null: no files, nothing to guard).
    static Claim claim(const char *homeFolder);
    // Asks the game that owns homeFolder's files to come to the front. Should it not answer,
    // asks again until it has been silent for kStuckAfterMs, then ends it (its own watchdog
    // saves its work) and claims the game. stuckPid and silentMs tell which game was ended
    // and how long it had been silent.
    static Answer raiseOrReplaceRunningGame(const char *homeFolder, int *stuckPid, long *silentMs);
};
