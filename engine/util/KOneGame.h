// One game per account: the first start owns the saved files for its whole life; a later
// start brings that game's window to the front and ends.
#pragma once

class KOneGame {
public:
    enum Claim {
        kClaimed,          // this process is the game
        kAnotherGameRuns,  // a game already plays with these files
        kUnguarded,        // no lock could be made: play without one
    };

    // Claims the game for the files in homeFolder (null: no files, nothing to guard).
    static Claim claim(const char *homeFolder);
    // Asks the game that owns homeFolder's files to come to the front; true when it answered.
    static bool raiseRunningGame(const char *homeFolder);
};
