// Play counted per day, across runs: each child (or the account, with nobody named) has a
// small file of the day and the seconds played on it, written as play goes on, so a game
// killed loses at most a few seconds. A new local day starts afresh. A clock set back by a
// day (over midnight) counts on the day already stored, so it gives no more play; a stored
// day further ahead than that came from a clock that was wrong, and today starts afresh.
#pragma once

#include <ctime>
#include <string>

// How often, at most, the count is written while play goes on.
constexpr double kDailyWriteSeconds = 5.0;

struct DailyCount {
    long day = 0;         // the local date as days since 1970-01-01; 0: none yet
    double seconds = 0;  // played on that day
};

// The local date of a moment as days since 1970-01-01, and a calendar date as those days.
long localDay(std::time_t when);
long dayNumber(int year, int month, int dayOfMonth);
// The count after more seconds of play today.
DailyCount countedPlay(DailyCount count, long today, double moreSeconds);
// The seconds already played today by that count.
double playedOn(const DailyCount &count, long today);
// Whether minutesPerDay (0: no limit) are used up today.
bool dayUsedUp(const DailyCount &count, long today, double minutesPerDay);

// The file's text, "2026-12-13 754.5"; a text that is not one gives an empty count.
std::string dailyCountText(const DailyCount &count);
DailyCount dailyCountFromText(const std::string &text);

// The count of the child now playing (or the account's): read from its file at the start
// of play, then kept up to date by countDailyPlay once a frame.
void startDailyCount();
void countDailyPlay();
// The count is written at once (a child leaves or the game ends) and the clock stops.
void stopDailyCount();
// Whether today's minutes of the child now playing are used up.
bool dailyPlayIsUp();
// Whether the given child's minutes are used up today, from that child's file.
bool childsDayUsedUp(int child);
