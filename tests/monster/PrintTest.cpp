// Printing the monster: the picture taken from the screen, and every way a printing run can
// end, with the desktop's print system replaced by one that records what it is asked and
// fails where the test says.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BuiltMonsters.h"
#include "GameObjects.h"
#include "GraphicsDriver.h"
#include "HostFullScreen.h"
#include "HostMessageBox.h"
#include "HostPrint.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "MonsterCatalogue.h"
#include "MonsterClearing.h"
#include "MonsterPrint.h"
#include "MonsterWindow.h"
#include "Preferences.h"
#include "WonkyMonster.h"
#include "GameGlobals.h"

namespace {

// A game picture (RGBA, top row first) of one colour, with single pixels set in screen
// coordinates.
struct Screen {
    std::vector<uint8_t> rgba = std::vector<uint8_t>(640 * 480 * 4, 0);
    explicit Screen(uint8_t grey) {
        for (size_t i = 0; i < rgba.size(); i++) rgba[i] = (i % 4 == 3) ? 255 : grey;
    }
    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        uint8_t *p = &rgba[(y * 640 + x) * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
};

struct Colour16 {
    uint16_t r, g, b;
    bool operator==(const Colour16 &o) const { return r == o.r && g == o.g && b == o.b; }
};

Colour16 pictureAt(const std::vector<uint16_t> &picture, int x, int y) {
    const uint16_t *c = &picture[(y * kStageWidth + x) * 3];
    return {c[0], c[1], c[2]};
}

}  // namespace

TEST(StagePicture, TakesTheStageUprightInPrintColours) {
    Screen screen(10);
    struct Case {
        int x, y;  // on screen
        uint8_t r, g, b, a;
        Colour16 printed;
    } cases[] = {
        {250, 0, 255, 255, 255, 255, {65535, 65535, 65535}},  // paper white, at the picture's top-left
        {639, 479, 255, 255, 254, 255, {65280, 65280, 65024}},  // nearly white keeps its colour
        {400, 1, 1, 128, 0, 255, {256, 32768, 0}},
        {300, 200, 255, 255, 255, 0, {65535, 65535, 65535}},  // alpha plays no part
        {301, 200, 0, 0, 0, 0, {0, 0, 0}},
    };
    for (const Case &c : cases) screen.set(c.x, c.y, c.r, c.g, c.b, c.a);
    // Just left of the stage: must not reach the picture anywhere.
    for (int y = 0; y < 480; y++) screen.set(249, y, 200, 100, 50);

    std::vector<uint16_t> picture(kStageWidth * kStageHeight * 3, 1);
    stagePicture(screen.rgba.data(), picture.data());

    for (const Case &c : cases)
        EXPECT_EQ(pictureAt(picture, c.x - kStageLeft, c.y), c.printed) << "screen pixel " << c.x << "," << c.y;
    int leftover = 0;
    for (int y = 0; y < kStageHeight; y++)
        for (int x = 0; x < kStageWidth; x++) {
            Colour16 p = pictureAt(picture, x, y);
            bool expected = std::any_of(std::begin(cases), std::end(cases),
                                        [&](const Case &c) { return c.x - kStageLeft == x && c.y == y; });
            if (!expected && !(p == Colour16{2560, 2560, 2560})) leftover++;
        }
    EXPECT_EQ(leftover, 0) << "pixels not from the stage's own background";
}

namespace {

// A print system that does what it is told and writes down every call.
class RecordingPrintSystem : public HostPrintSystem {
public:
    // The call that fails ("createSession", ..., "beginDocument"); empty: none.
    std::string failing;
    // What a dialog leaves in accepted when it fails or is answered.
    bool pageSetupAccepted = true, printAccepted = true;

    std::vector<std::string> calls;
    std::string jobName;
    bool pointerShownInDialogs = false;
    std::vector<uint16_t> picture;
    int pictureWidth = 0, pictureHeight = 0;

    int createSession(HostPrintSession **session) override {
        if (step("createSession")) return -1;
        *session = reinterpret_cast<HostPrintSession *>(&objects[0]);
        return 0;
    }
    int createPrintSettings(HostPrintSession *, HostPrintSettings **settings) override {
        if (step("createPrintSettings")) return -1;
        *settings = reinterpret_cast<HostPrintSettings *>(&objects[1]);
        return 0;
    }
    void setJobName(HostPrintSettings *, const char *name) override {
        step("setJobName");
        jobName = name;
    }
    int createPageFormat(HostPrintSession *, HostPageFormat **format) override {
        if (step("createPageFormat")) return -1;
        *format = reinterpret_cast<HostPageFormat *>(&objects[2]);
        return 0;
    }
    int pageSetupDialog(HostPrintSession *, HostPageFormat *, bool *accepted) override {
        pointerShownInDialogs = KInput::_cursorVisibility;
        *accepted = pageSetupAccepted;
        return step("pageSetupDialog") ? -1 : 0;
    }
    int printDialog(HostPrintSession *, HostPrintSettings *, HostPageFormat *, bool *accepted) override {
        pointerShownInDialogs = pointerShownInDialogs && KInput::_cursorVisibility;
        *accepted = printAccepted;
        return step("printDialog") ? -1 : 0;
    }
    int beginDocument(HostPrintSession *, HostPrintSettings *, HostPageFormat *) override {
        return step("beginDocument") ? -1 : 0;
    }
    void beginPage(HostPrintSession *, HostPageFormat *) override { step("beginPage"); }
    void drawPicture(HostPrintSession *, const uint16_t *rgb, int width, int height) override {
        step("drawPicture");
        picture.assign(rgb, rgb + size_t(width) * height * 3);
        pictureWidth = width;
        pictureHeight = height;
    }
    void endPage(HostPrintSession *) override { step("endPage"); }
    void endDocument(HostPrintSession *) override { step("endDocument"); }
    void releaseSession(HostPrintSession *s) override { released(s, 0, "releaseSession"); }
    void releaseSettings(HostPrintSettings *s) override { released(s, 1, "releaseSettings"); }
    void releasePageFormat(HostPageFormat *f) override { released(f, 2, "releasePageFormat"); }

private:
    char objects[3] = {};
    // Notes the call; true when it is the one to fail.
    bool step(const char *name) {
        calls.push_back(name);
        return failing == name;
    }
    void released(const void *object, int kind, const char *name) {
        // Anything but the object made, or a second release, shows in the record.
        calls.push_back(object == &objects[kind] ? name : std::string(name) + " of a stranger");
    }
};

class Printing : public MonsterWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MonsterWindowTest::SetUp());
        hostSetPrintSystem(&printer);
        hostSetMessageBoxHook([this](const char *text, const char *) {
            messages.push_back(text);
            return 1;
        });
        KInput::hidePointer();
    }

    void TearDown() override {
        hostSetPrintSystem(nullptr);
        hostSetMessageBoxHook(nullptr);
        MonsterWindowTest::TearDown();
    }

    // The first active part of the catalogue, with its size.
    int firstPart(int *width, int *height) {
        for (int i = 1; i < kPartRecords; i++)
            if (allParts[i].id > 0) {
                *width = allParts[i].x2 - allParts[i].x1;
                *height = allParts[i].y2 - allParts[i].y1;
                return i;
            }
        return 0;
    }

    // Prints the current monster and returns the picture that reached the page.
    std::vector<uint16_t> printed() {
        printer.picture.clear();
        printMonster();
        return printer.picture;
    }

    RecordingPrintSystem printer;
    std::vector<std::string> messages;
};

std::vector<std::string> releasedAll = {"releasePageFormat", "releaseSettings", "releaseSession"};

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(Printing, EachWayOfEndingReleasesEverythingOnceAndSaysWhyOnlyOnFailure) {
    const std::vector<std::string> made = {"createSession", "createPrintSettings", "setJobName", "createPageFormat"};
    struct Case {
        const char *name;
        std::string failing;
        bool pageSetupAccepted, printAccepted;
        std::vector<std::string> calls;
        const char *message;  // null: none
    } cases[] = {
        {"no session", "createSession", true, true, {"createSession"}, "Impossible to initialize print session."},
        {"no settings",
         "createPrintSettings",
         true,
         true,
         {"createSession", "createPrintSettings", "releaseSession"},
         "Impossible to initialize print settings."},
        {"no page format",
         "createPageFormat",
         true,
         true,
         concat(made, {"releaseSettings", "releaseSession"}),
         "Impossible to initialize page format."},
        {"page setup fails",
         "pageSetupDialog",
         true,
         true,
         concat(concat(made, {"pageSetupDialog"}), releasedAll),
         "Impossible to display page setup dialog"},
        {"page setup fails while reading cancelled",
         "pageSetupDialog",
         false,
         true,
         concat(concat(made, {"pageSetupDialog"}), releasedAll),
         nullptr},
        {"page setup cancelled", "", false, true, concat(concat(made, {"pageSetupDialog"}), releasedAll), nullptr},
        {"print dialog fails",
         "printDialog",
         true,
         true,
         concat(concat(made, {"pageSetupDialog", "printDialog"}), releasedAll),
         "Impossible to create print session dialog"},
        {"print dialog cancelled",
         "",
         true,
         false,
         concat(concat(made, {"pageSetupDialog", "printDialog"}), releasedAll),
         nullptr},
        {"document refused",
         "beginDocument",
         true,
         true,
         concat(concat(made, {"pageSetupDialog", "printDialog", "beginDocument"}), releasedAll),
         "could not begin document printing"},
        {"printed",
         "",
         true,
         true,
         concat(concat(made, {"pageSetupDialog", "printDialog", "beginDocument", "beginPage", "drawPicture", "endPage",
                              "endDocument"}),
                releasedAll),
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        printer.calls.clear();
        printer.failing = c.failing;
        printer.pageSetupAccepted = c.pageSetupAccepted;
        printer.printAccepted = c.printAccepted;
        messages.clear();

        printMonster();

        EXPECT_EQ(printer.calls, c.calls);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_FALSE(KInput::_cursorVisibility) << "the game's own pointer is back";
    }
    EXPECT_EQ(printer.jobName, "Zimzam.");
    EXPECT_TRUE(printer.pointerShownInDialogs);
}

TEST_F(Printing, ThePageShowsTheStageAloneUprightAndTheScreenComesBack) {
    int width = 0, height = 0;
    int part = firstPart(&width, &height);
    ASSERT_GT(part, 0);

    std::vector<uint16_t> empty = printed();
    ASSERT_EQ(printer.pictureWidth, kStageWidth);
    ASSERT_EQ(printer.pictureHeight, kStageHeight);
    ASSERT_EQ(empty.size(), size_t(kStageWidth * kStageHeight * 3));

    // Left of the stage (over the parts panel) a placed part does not print.
    allMonsters[1][1] = {part, 10, 100};
    EXPECT_EQ(printed(), empty);

    // On the stage at the very top, it prints in the picture's top rows, where it lies.
    allMonsters[1][2] = {part, 400, 0};
    std::vector<uint16_t> withPart = printed();
    int top = kStageHeight, bottom = -1, left = kStageWidth, right = -1;
    for (int y = 0; y < kStageHeight; y++)
        for (int x = 0; x < kStageWidth; x++)
            if (!(pictureAt(withPart, x, y) == pictureAt(empty, x, y))) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    ASSERT_GE(bottom, 0) << "the part never reached the page";
    EXPECT_GE(left, 400 - kStageLeft);
    EXPECT_LE(right, 400 - kStageLeft + width);
    EXPECT_LE(bottom, height);

    // Paper shows where nothing was drawn: the stage's top-left corner is outside the backdrop.
    EXPECT_EQ(pictureAt(empty, 0, 0), (Colour16{65535, 65535, 65535}));

    // Pressed in a frame, printing runs before the next one, which is drawn whole: the same
    // frame as one without printing, with the panel, Clear and Print (not the white page).
    surf_back = loadGamePicture("data\\gfx\\wonkyback.bmp");
    KGraphic *buttons = loadGamePicture("data\\gfx\\btns.tga");
    preferences.printEnabled = 1;
    auto frame = [&] {
        drawWonkyMonsterFrame(buttons);
        std::vector<uint8_t> screen(640 * 480 * 4);
        EXPECT_TRUE(KWindow::readGamePicture(screen.data()));
        return screen;
    };
    std::vector<uint8_t> unprinted = frame();
    printer.picture.clear();
    printAsked = true;
    std::vector<uint8_t> afterPrinting = frame();
    EXPECT_FALSE(printAsked);
    EXPECT_FALSE(printer.picture.empty()) << "nothing printed";
    EXPECT_TRUE(afterPrinting == unprinted);
    deleteAndClear(buttons);
    deleteAndClear(surf_back);
    preferences.printEnabled = 0;
}

// Full screen on a display without a 640 x 480 mode draws into a picture of its own, which
// has no back buffer: the page must come out the same as in a window, without an error.
TEST_F(Printing, TheStagePrintsTheSameScaledToFullScreenAsInAWindow) {
    int width = 0, height = 0;
    int part = firstPart(&width, &height);
    ASSERT_GT(part, 0);
    allMonsters[1][1] = {part, 400, 120};
    const std::vector<uint16_t> inAWindow = printed();
    ASSERT_FALSE(inAWindow.empty());

    hostSetDisplayModesForTest(nullptr, 0);
    KWindow::toggleFullScreen(true);
    ASSERT_TRUE(KWindow::_fullscreen);
    while (glGetError() != GL_NO_ERROR) {
    }
    const std::vector<uint16_t> scaled = printed();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(scaled == inAWindow);
    KWindow::toggleFullScreen(false);
    hostSetDisplayModesForTest(nullptr, -1);
}
