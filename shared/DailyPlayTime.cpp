/*
 * Adds up play time for the current child in memory and stores it in that child's data folder.
 * startDailyCount loads the stored count, countDailyPlay adds the time since the last tick and
 * writes now and then, and stopDailyCount adds the rest and writes at once. Reading and writing
 * find the file through playingChild, so that must be set before the start and left alone until
 * the stop, or one child's time lands in another's file.
 */
#include "DailyPlayTime.h"

#include <chrono>
#include <cstdio>

#include "BackgroundSave.h"
#include "ChildFiles.h"
#include "ChildFolders.h"
#include "Children.h"
#include "Settings.h"

namespace {

using Clock = std::chrono::steady_clock;

const char kFileName[] = "play-time";

struct DailyClock {
    bool counting = false;
    DailyCount count;
    Clock::time_point lastTick;
    double unwrittenSeconds = 0;
};
DailyClock daily;

long today() {
    return localDay(std::time(nullptr));
}

std::string fileIn(const std::string &folder) {
    return folder.empty() ? folder : folder + "/" + kFileName;
}

DailyCount readCount(const std::string &path) {
    FILE *file = path.empty() ? nullptr : fopen(path.c_str(), "rb");
    if (!file) return DailyCount();
    char text[64] = {};
    size_t got = fread(text, 1, sizeof text - 1, file);
    fclose(file);
    return dailyCountFromText(std::string(text, got));
}

void writeCount(bool now) {
    const std::string folder = dataFolderOf(playingChild);
    // Without a folder the unwritten seconds are not cleared, so the next tick tries again.
    if (folder.empty() || !makeFolderPath(folder)) return;
    const std::string path = fileIn(folder);
    const std::string text = dailyCountText(daily.count);
    if (now)
        saveUserFile(path.c_str(), text.data(), text.size(), false);
    else
        handOverFile(path.c_str(), text.data(), text.size(), 0, false);
    daily.unwrittenSeconds = 0;
}

// The day the count stands for when it is `day` now.
bool countsFor(const DailyCount &count, long day) {
    // The second case is the clock set back over midnight: on day 20799 a count stored for day
    // 20800 still holds.
    return day == count.day || day + 1 == count.day;
}

}  // namespace

long dayNumber(int year, int month, int dayOfMonth) {
    // Days from the civil calendar, counting years from March so February ends each one.
    long y = year - (month <= 2 ? 1 : 0);
    // Division in C++ rounds towards zero, so years before 0 are shifted by 399 to land in the
    // right 400-year block.
    long era = (y >= 0 ? y : y - 399) / 400;
    long yearOfEra = y - era * 400;
    // The 153/5 step gives the days before each month counted from March: 0 for March, 31 for
    // April, 61 for May. For 2026-12-13 it gives 275, and with the 12 days before the 13th the day
    // of the year is 287.
    long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + dayOfMonth - 1;
    long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // A 400-year block has 146097 days, and 719468 moves the zero to 1970-01-01. 2026-12-13 is 5 *
    // 146097 + 9783 - 719468 = 20800.
    return era * 146097 + dayOfEra - 719468;
}

long localDay(std::time_t when) {
    std::tm local;
    localtime_r(&when, &local);
    return dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

DailyCount countedPlay(DailyCount count, long day, double moreSeconds) {
    // Written this way round, the test turns a NaN into 0 as well as a negative number.
    if (!(moreSeconds > 0)) moreSeconds = 0;
    // The day's first seconds replace the old count, so nothing carries over from another day.
    if (!countsFor(count, day)) return DailyCount{day, moreSeconds};
    count.seconds += moreSeconds;
    return count;
}

double playedOn(const DailyCount &count, long day) {
    return countsFor(count, day) ? count.seconds : 0;
}

bool dayUsedUp(const DailyCount &count, long day, double minutesPerDay) {
    return minutesPerDay > 0 && playedOn(count, day) >= minutesPerDay * 60.0;
}

std::string dailyCountText(const DailyCount &count) {
    char text[64];
    // The day number already stands for a local date, so it is turned back with gmtime_r;
    // localtime_r would apply the time zone a second time. Noon keeps well clear of both ends of
    // the day.
    std::time_t noon = std::time_t(count.day) * 86400 + 43200;
    std::tm date;
    gmtime_r(&noon, &date);
    snprintf(text, sizeof text, "%04d-%02d-%02d %.1f\n", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
             count.seconds);
    return text;
}

DailyCount dailyCountFromText(const std::string &text) {
    int year = 0, month = 0, dayOfMonth = 0;
    double seconds = 0;
    if (sscanf(text.c_str(), "%4d-%2d-%2d %lf", &year, &month, &dayOfMonth, &seconds) != 4) return DailyCount();
    // A day a day long, at most; anything else is no count of ours.
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > 31 ||
        !(seconds >= 0 && seconds <= 86400))
        return DailyCount();
    return DailyCount{dayNumber(year, month, dayOfMonth), seconds};
}

void startDailyCount() {
    daily.count = readCount(fileIn(dataFolderOf(playingChild)));
    // Starting the tick here keeps the time before play, such as choosing a child, out of the
    // count.
    daily.lastTick = Clock::now();
    daily.unwrittenSeconds = 0;
    daily.counting = true;
}

void countDailyPlay() {
    if (!daily.counting) return;
    Clock::time_point now = Clock::now();
    // A monotonic clock: only the date comes from the computer's time.
    double seconds = std::chrono::duration<double>(now - daily.lastTick).count();
    daily.lastTick = now;
    daily.count = countedPlay(daily.count, today(), seconds);
    daily.unwrittenSeconds += seconds;
    if (daily.unwrittenSeconds >= kDailyWriteSeconds) writeCount(false);
}

void stopDailyCount() {
    if (!daily.counting) return;
    // The last stretch is added while counting is still true, as countDailyPlay does nothing
    // otherwise.
    countDailyPlay();
    writeCount(true);
    daily.counting = false;
}

bool dailyPlayIsUp() {
    return daily.counting && dayUsedUp(daily.count, today(), settingNumber(kSettingPlayMinutesPerDay));
}

bool childsDayUsedUp(int child) {
    double minutes = settingNumber(kSettingPlayMinutesPerDay);
    // Nobody (-1) is never used up here, and with no limit the file is not opened.
    if (minutes <= 0 || child < 0 || child >= childCount) return false;
    DailyCount count = readCount(fileIn(dataFolderOf(child)));
    return dayUsedUp(count, today(), minutes);
}
