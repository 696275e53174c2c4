/*
 * Feeds applyWindowSizeChoice pairs of recorded size and command line value, and reads
 * KWindow::_windowSizeChoice: -1 leaves the record in charge, while 0 still overrides it.
 */
#include <gtest/gtest.h>

#include "KWindow.h"
#include "WindowSizeChoice.h"

TEST(WindowSizeChoice, CommandLineForThisRunElseTheWelcomeWindows) {
    struct Case {
        uint8_t recorded;
        int commandLine;
        int chosen;
    } cases[] = {
        {0, -1, 0}, {3, -1, 3}, {3, 1, 1}, {2, 0, 0},
        {200, -1, 0},  // a record from elsewhere holding what no window shows
    };
    for (const Case &c : cases) {
        DialogPreferences record = kInitialDialogPreferences;
        record.dlgWindowSize = c.recorded;
        applyWindowSizeChoice(record, c.commandLine);
        EXPECT_EQ(KWindow::_windowSizeChoice, c.chosen) << int(c.recorded) << " " << c.commandLine;
    }
    // The choice is static and would outlast this test.
    KWindow::_windowSizeChoice = 0;
}
