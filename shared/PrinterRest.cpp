#include "PrinterRest.h"

#include "Children.h"
#include "KMiscTools.h"
#include "Settings.h"

namespace {

// One slot per child, and a last one for play with nobody named.
struct LastPrint {
    bool printed = false;
    unsigned atMs = 0;
};
LastPrint lastPrints[kMostChildren + 1];

LastPrint &forPlayingChild() {
    return playingChild >= 0 && playingChild < kMostChildren ? lastPrints[playingChild] : lastPrints[kMostChildren];
}

}  // namespace

bool restsAfterPrint(bool printed, unsigned printedAtMs, unsigned nowMs, double delaySeconds) {
    // Unsigned difference: right across the millisecond clock's wrap.
    return printed && delaySeconds > 0 && double(nowMs - printedAtMs) < delaySeconds * 1000.0;
}

void notePrinted() {
    forPlayingChild() = LastPrint{true, KMiscTools::getMilliseconds()};
}

bool printerResting() {
    const LastPrint &last = forPlayingChild();
    return restsAfterPrint(last.printed, last.atMs, KMiscTools::getMilliseconds(),
                           settingNumber(kSettingPrintDelay));
}
