#include "PlayTime.h"

#include <chrono>

#include "DailyPlayTime.h"
#include "Settings.h"

namespace {

using Clock = std::chrono::steady_clock;

bool counting = false;
Clock::time_point started;

}  // namespace

void startPlayTime() {
    counting = true;
    started = Clock::now();
}

void stopPlayTime() {
    counting = false;
}

bool playTimeIsUp() {
    countDailyPlay();
    if (dailyPlayIsUp()) return true;
    double minutes = settingNumber(kSettingPlayMinutes);
    if (!counting || minutes <= 0) return false;
    // A monotonic clock: changing the computer's time neither ends play nor prolongs it.
    std::chrono::duration<double> played = Clock::now() - started;
    return played.count() >= minutes * 60.0;
}
