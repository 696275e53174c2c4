/*
 * Runs the gallery one frame at a time on the state in MyPictures. myPicturesFrame finds out
 * whether a press starts, lists the pictures again now and then, draws the backdrop and hands the
 * frame to pageFrame or bigFrame, which draw, serve buttons and keys and return what the activity
 * is asked to do. The highlighted index ties both views together: it picks the page, the lit cell
 * and the picture shown big. loadMyPictures must come before the first frame, as the sheet and
 * backdrop are used without a check, and openMyPictures sets the state up for each visit.
 */
#include "MyPictures.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ButtonRelease.h"
#include "GalleryContents.h"
#include "GameGlobals.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KLanguage.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KThumbnails.h"
#include "Settings.h"
#include "TabStops.h"

namespace {

// The gallery's sheet: buttons along the top, the cell frames below.
constexpr ScreenButton kHomeButton = {582, 10, 48, 0, 48, 48};
constexpr ScreenButton kEarlierButton = {14, 196, 96, 0, 64, 64};
constexpr ScreenButton kLaterButton = {562, 196, 160, 0, 64, 64};
constexpr ScreenButton kPlayOnPageButton = {288, 404, 224, 0, 64, 64};
// In the big view the play button moves left, because the bring-back button takes its place at x
// 288.
constexpr ScreenButton kPlayBigButton = {150, 404, 224, 0, 64, 64};
constexpr ScreenButton kBringBackButton = {288, 404, 288, 0, 64, 64};
constexpr ScreenButton kBinButton = {520, 404, 352, 0, 64, 64};
constexpr ScreenButton kArmedBinButton = {520, 404, 416, 0, 64, 64};
constexpr int kCellSize = 148, kCellInset = 8, kCellGap = 12;
constexpr int kFirstCellX = 86, kFirstCellY = 56;
constexpr int kFrameSheetY = 64, kPlainFrameX = 0, kLitFrameX = 148, kWaitingFrameX = 296;
// The big view's box.
constexpr int kBigX = 80, kBigY = 40, kBigWidth = 480, kBigHeight = 340;

// A picture that appeared or went while the gallery is open shows within this time.
constexpr uint32_t kListAgainMs = 2000;
constexpr uint32_t kSlideMs = 3000;
// The second tap on the bin must come this soon after the first.
constexpr uint32_t kBinArmedMs = 4000;

void play(KSound *sound) {
    if (sound) sound->playSample();
}

void playClick() { play(snd_click); }

KSound *loadSound(const char *name) {
    KSound *sound = new KSound();
    sound->loadSample(KMiscTools::makeFilePath(name), 100, false, 1);
    return sound;
}

// Slots run left to right and then down, 160 pixels apart (148 of cell and 12 of gap), so slot 1
// starts at x 246, y 56.
void cellPlace(int slot, int &x, int &y) {
    x = kFirstCellX + (slot % kGalleryColumns) * (kCellSize + kCellGap);
    y = kFirstCellY + (slot / kGalleryColumns) * (kCellSize + kCellGap);
}

// A point in a gap or outside the grid gives -1. A slot without a picture is still found, so the
// caller must compare it with the picture count.
int cellAt(short x, short y) {
    for (int slot = 0; slot < kPicturesPerPage; slot++) {
        int cx, cy;
        cellPlace(slot, cx, cy);
        if (x >= cx && x < cx + kCellSize && y >= cy && y < cy + kCellSize) return slot;
    }
    return -1;
}

// Pressed this frame: the press started on the button (not dragged onto it).
bool pressed(MyPictures &g, const ScreenButton &button, bool enabled, bool pressStarted) {
    // serveScreenButton stands first so that it runs on every call; the other way round, && would
    // skip it on each frame without a new press.
    return serveScreenButton(g.sheet, button, enabled) && pressStarted;
}

// The highlight is left alone, so the page comes back at the picture last shown big.
void backToPage(MyPictures &g) {
    forgetBigPicture(g);
    g.big = false;
    g.slideshow = false;
}

// One step in the big view, or a page turn on the page.
void step(MyPictures &g, int by) {
    const int count = pictureCount(g);
    if (count == 0) return;
    if (g.big) {
        // A slideshow wraps round: with 5 pictures, +1 from index 4 gives (4 + 1 + 5) % 5 = 0.
        // Adding count keeps a step of -1 from index 0 above zero. Without a slideshow the index
        // may leave the range here, and the next line refuses it.
        const int to = g.slideshow ? (g.highlighted + by + count) % count : g.highlighted + by;
        // A lone picture wraps onto itself, so its slideshow neither plays the page turn nor loads
        // it again.
        if (to < 0 || to >= count || to == g.highlighted) return;
        g.highlighted = to;
        play(g.pageTurn);
        showBig(g, kBigWidth, kBigHeight);
        return;
    }
    const int before = g.highlighted;
    g.highlighted = movedHighlight(g.highlighted, count, by < 0 ? GalleryMove::earlierPage : GalleryMove::laterPage);
    if (galleryPageOf(before) != galleryPageOf(g.highlighted)) play(g.pageTurn);
}

// The second tap on the armed bin: the file goes to the trash and the next picture shows.
void throwAway(MyPictures &g) {
    // A file that could not be moved stays in the list, and the bin then needs two taps again.
    if (!KMiscTools::moveToTrash(g.bigPath.c_str())) {
        fprintf(stderr, _("zimzam: could not move %s to the trash\n"), g.bigPath.c_str());
        g.binArmed = false;
        return;
    }
    play(g.trash);
    g.pictures.erase(g.pictures.begin() + g.highlighted);
    // After the erase the same index already names the next picture; only when the last one went
    // must it step back. Binning index 2 of 3 gives min(2, 1) = 1, and an emptied list gives 0.
    g.highlighted = std::min(g.highlighted, std::max(pictureCount(g) - 1, 0));
    if (pictureCount(g) == 0)
        backToPage(g);
    else
        showBig(g, kBigWidth, kBigHeight);
}

bool binShown() { return settingFlag(kSettingAllowDelete); }

// The first call arms the bin and notes the time; a call while it is still armed throws the
// picture away. bigFrame has already disarmed a bin that waited too long.
void pressBin(MyPictures &g, uint32_t now) {
    if (g.binArmed) {
        throwAway(g);
        return;
    }
    play(g.binArm);
    g.binArmed = true;
    g.binArmedAt = now;
}

void drawCells(MyPictures &g, uint32_t now) {
    const int first = firstOnPage(g);
    for (int slot = 0; slot < kPicturesPerPage && first + slot < pictureCount(g); slot++) {
        int x, y;
        cellPlace(slot, x, y);
        const MyPictures::Thumbnail &t = g.page[slot];
        const bool lit = first + slot == g.highlighted;
        // The waiting frame wins over the lit one, so a highlighted cell looks lit only once its
        // thumbnail is there.
        const int frameX = t.picture ? (lit ? kLitFrameX : kPlainFrameX) : kWaitingFrameX;
        g.sheet->blitAlphaRect(float(frameX), float(kFrameSheetY), float(frameX + kCellSize),
                               float(kFrameSheetY + kCellSize), short(x), short(y));
        if (!t.picture) {
            // A soft pulse while the thumbnail is being made.
            const float pulse = 0.15f + 0.1f * std::sin(float(now % 1200) / 1200.0f * 6.2832f);
            // The pulse swings between 0.05 and 0.25, once every 1200 milliseconds.
            KGraphic::drawRect(float(x + kCellInset), float(y + kCellInset), float(x + kCellSize - kCellInset),
                               float(y + kCellSize - kCellInset), 1, 1, 1, pulse);
            continue;
        }
        const float w = t.picture->getWidth(), h = t.picture->getHeight();
        const float inner = float(kCellSize - 2 * kCellInset);
        // Shrinks but does not enlarge: inner is 148 - 16 = 132, so a picture 264 wide and 198
        // high gets 0.5, while one of 100 by 80 stays at 1.
        const float zoom = std::min(1.0f, inner / std::max(w, h));
        const float cx = float(x) + kCellSize / 2.0f, cy = float(y) + kCellSize / 2.0f;
        // The corner comes from the unscaled size, so the placing counts on the zoom working about
        // the picture's centre.
        t.picture->blitAlphaRectFx(0, 0, w, h, short(std::lround(cx - w / 2)), short(std::lround(cy - h / 2)), 0,
                                   zoom, 1.0f);
    }
}

void drawBigPicture(MyPictures &g, uint32_t now) {
    if (!g.bigPicture) return;
    const float w = g.bigPicture->getWidth(), h = g.bigPicture->getHeight();
    // The picture the bin waits for shakes a little.
    const float angle = g.binArmed ? 2.5f * std::sin(float(now - g.binArmedAt) * 0.03f) : 0.0f;
    // Centred in the box: a picture 400 wide and 300 high lands at x 80 + 40 = 120, y 40 + 20 =
    // 60.
    const short x = short(kBigX + (kBigWidth - int(w)) / 2), y = short(kBigY + (kBigHeight - int(h)) / 2);
    KGraphic::drawRect(float(x - 6), float(y - 6), float(x) + w + 6, float(y) + h + 6, 1, 1, 1, 0.9f);
    g.bigPicture->blitAlphaRectFx(0, 0, w, h, x, y, angle, 1.0f, 1.0f);
}

// The page: its pointer, buttons and keys.
MyPicturesAsk pageFrame(MyPictures &g, short x, short y, bool pressStarted, uint32_t now) {
    const int count = pictureCount(g);
    fillPage(g);
    drawCells(g, now);
    const int first = firstOnPage(g);
    // The highlight follows the pointer only when it moves; otherwise a pointer resting on a
    // picture would undo each arrow key on the next frame. The first frame after opening counts as
    // a move.
    const bool moved = !g.pointerSeen || x != g.pointerX || y != g.pointerY;
    const int slot = cellAt(x, y);
    const bool onPicture = slot >= 0 && first + slot < count;
    if (onPicture && moved) g.highlighted = first + slot;

    if (pressed(g, kHomeButton, true, pressStarted)) {
        playClick();
        return MyPicturesAsk::close;
    }
    if (pressed(g, kEarlierButton, galleryPageOf(g.highlighted) > 0, pressStarted)) step(g, -1);
    if (pressed(g, kLaterButton, galleryPageOf(g.highlighted) < galleryPageOf(count - 1), pressStarted)) step(g, +1);
    if (pressed(g, kPlayOnPageButton, count > 0, pressStarted)) {
        showBig(g, kBigWidth, kBigHeight);
        g.slideshow = true;
        // The clock starts here so that the first slide stays as long as the later ones.
        g.slideShownAt = now;
    } else if (pressStarted && onPicture) {
        playClick();
        // Set again for the tap, because a pointer that has not moved leaves the highlight where
        // the keys put it.
        g.highlighted = first + slot;
        showBig(g, kBigWidth, kBigHeight);
    }

    const struct {
        EKeyboardLayout key;
        GalleryMove move;
    } moves[] = {{K_KEY_LEFT, GalleryMove::left},       {K_KEY_RIGHT, GalleryMove::right},
                 {K_KEY_UP, GalleryMove::up},           {K_KEY_DOWN, GalleryMove::down},
                 {K_KEY_PAGEUP, GalleryMove::earlierPage}, {K_KEY_PAGEDOWN, GalleryMove::laterPage},
                 {K_KEY_HOME, GalleryMove::newest}};
    for (const auto &m : moves) {
        if (!freshPress(g.keys, m.key)) continue;
        const int before = g.highlighted;
        g.highlighted = movedHighlight(g.highlighted, count, m.move);
        if (galleryPageOf(before) != galleryPageOf(g.highlighted)) play(g.pageTurn);
    }
    // A press served above may have opened the big view in this same frame; then Return must not
    // show the picture a second time.
    if (freshPress(g.keys, K_KEY_RETURN) && count > 0 && !g.big) {
        playClick();
        showBig(g, kBigWidth, kBigHeight);
    }
    if (freshPress(g.keys, K_KEY_ESCAPE)) return MyPicturesAsk::close;
    return MyPicturesAsk::nothing;
}

// The big view: its picture, buttons and keys; a slideshow goes on until a tap or a key.
MyPicturesAsk bigFrame(MyPictures &g, short x, short y, bool pressStarted, uint32_t now) {
    bool anyKey = false;
    const EKeyboardLayout keys[] = {K_KEY_LEFT, K_KEY_RIGHT, K_KEY_RETURN, K_KEY_DELETE, K_KEY_ESCAPE};
    bool fresh[5];
    // All five keys are asked first and without a short cut, so freshPress sees each of them on
    // every big-view frame, whichever branch below returns.
    for (int i = 0; i < 5; i++) anyKey |= fresh[i] = freshPress(g.keys, keys[i]);
    const bool leftKey = fresh[0], rightKey = fresh[1], returnKey = fresh[2], deleteKey = fresh[3],
               escapeKey = fresh[4];

    if (g.slideshow) {
        drawBigPicture(g, now);
        // No button is served during a slideshow, so the tap or key that stops it does nothing
        // else.
        if (pressStarted || anyKey) {
            g.slideshow = false;
            waitForButtonRelease();
            return MyPicturesAsk::nothing;
        }
        // Unsigned subtraction stays right when the millisecond counter wraps: from 4294967000 to
        // 704 gives 1000.
        if (now - g.slideShownAt >= kSlideMs) {
            step(g, +1);
            g.slideShownAt = now;
        }
        return MyPicturesAsk::nothing;
    }

    // This comes before the bin is served, so a tap that is too late arms the bin again and
    // deletes nothing.
    if (g.binArmed && now - g.binArmedAt >= kBinArmedMs) g.binArmed = false;
    drawBigPicture(g, now);
    const int count = pictureCount(g);
    // With deleting not allowed, binShown() stops the bin from being served at all, and the Delete
    // key asks it too.
    const bool binPressed = binShown() && pressed(g, g.binArmed ? kArmedBinButton : kBinButton, g.bigPicture != nullptr,
                                                  pressStarted);
    const bool binKey = binShown() && deleteKey && g.bigPicture;
    // Anything but the bin lets the armed bin rest.
    if ((pressStarted && !binPressed) || (anyKey && !binKey)) g.binArmed = false;
    if (binPressed || binKey) {
        pressBin(g, now);
        return MyPicturesAsk::nothing;
    }

    if (pressed(g, kHomeButton, true, pressStarted)) {
        playClick();
        return MyPicturesAsk::close;
    }
    // The button stands left of || so that it is served even when the key was pressed. The key
    // needs no range check here, since step refuses to pass either end.
    if (pressed(g, kEarlierButton, g.highlighted > 0, pressStarted) || leftKey) step(g, -1);
    if (pressed(g, kLaterButton, g.highlighted < count - 1, pressStarted) || rightKey) step(g, +1);
    if (pressed(g, kPlayBigButton, count > 0, pressStarted)) {
        playClick();
        g.slideshow = true;
        g.slideShownAt = now;
    }
    const bool bringBack = pressed(g, kBringBackButton, g.workComesBack, pressStarted) || (returnKey && g.workComesBack);
    if (bringBack) {
        play(g.bringBack);
        // The click that chose this must not go on to act on the activity's screen.
        waitForButtonRelease();
        return MyPicturesAsk::bringBack;
    }
    if (escapeKey) {
        backToPage(g);
        return MyPicturesAsk::nothing;
    }
    // A tap on the picture goes back to the page.
    if (pressStarted && x >= kBigX && x < kBigX + kBigWidth && y >= kBigY && y < kBigY + kBigHeight) {
        // The box covers x 80 to 559 and y 40 to 379, and no button's rectangle reaches into it,
        // so one tap does not mean two things.
        playClick();
        backToPage(g);
    }
    return MyPicturesAsk::nothing;
}

}  // namespace

// The pointers are overwritten without freeing what they held, so each load needs a freeMyPictures
// before the next.
void loadMyPictures(MyPictures &g) {
    g.sheet = loadGamePicture("data\\gfx\\gallery.tga");
    // Smoothed, because its buttons are drawn enlarged under the pointer.
    g.sheet->setTextureQuality(true);
    g.backdrop = loadGamePicture("data\\gfx\\galleryback.tga");
    g.pageTurn = loadSound("data\\audio\\pageturn.ogg");
    g.bringBack = loadSound("data\\audio\\bringback.ogg");
    g.binArm = loadSound("data\\audio\\binarm.ogg");
    g.trash = loadSound("data\\audio\\trash.ogg");
}

void freeMyPictures(MyPictures &g) {
    // Does nothing when the gallery is already closed, so the activity may be left in either
    // state.
    closeMyPictures(g);
    deleteAndClear(g.sheet);
    deleteAndClear(g.backdrop);
    deleteAndClear(g.pageTurn);
    deleteAndClear(g.bringBack);
    deleteAndClear(g.binArm);
    deleteAndClear(g.trash);
}

bool myPicturesKeysPressed(FreshKeys &keys) {
    const bool ctrl = KInput::isPressed(K_KEY_LCONTROL) || KInput::isPressed(K_KEY_RCONTROL);
    // freshPress goes first so that it is asked about O even while Ctrl is up; otherwise holding O
    // and then adding Ctrl could pass for a new press.
    return freshPress(keys, K_KEY_O) && ctrl;
}

// Tab takes the keyboard's pointer to each picture of the page, then the arrows, the play
// button and home.
void setGalleryTabStops() {
    TabStops stops;
    // Each slot gets a stop, filled or not, because the stops are set once on opening while the
    // number of pictures on the page can change.
    for (int slot = 0; slot < kPicturesPerPage; slot++) {
        int x, y;
        cellPlace(slot, x, y);
        stops.add(x + kCellSize / 2, y + kCellSize / 2);
    }
    for (const ScreenButton &b : {kEarlierButton, kLaterButton, kPlayOnPageButton, kHomeButton}) stops.add(b);
    stops.use();
}

void openMyPictures(MyPictures &g, const char *activity, const char *workKind, WorkFits workFits) {
    setGalleryTabStops();
    g.open = true;
    g.activity = activity;
    g.workKind = workKind;
    g.workFits = workFits;
    g.highlighted = 0;
    g.big = g.slideshow = false;
    g.pointerSeen = false;
    // Taken as held down, so the click that opened the gallery does not also press something in
    // it; holdKeysDownNow does the same for the keys.
    g.buttonWasDown = true;
    holdKeysDownNow(g.keys);
    g.unusable.clear();
    listPictures(g, KMiscTools::getMilliseconds());
}

void closeMyPictures(MyPictures &g) {
    if (!g.open) return;
    g.open = false;
    forgetPage(g);
    forgetBigPicture(g);
    g.pictures.clear();
    KThumbnails::stop();
    KMiscTools::giveMemoryBack();
}

MyPicturesAsk myPicturesFrame(MyPictures &g, short x, short y, uint32_t now) {
    const bool down = KInput::getLeftButtonState();
    // True only on the frame the button goes down, so holding it does not repeat a press.
    const bool pressStarted = down && !g.buttonWasDown;
    g.buttonWasDown = down;
    // This listing is held back in the big view, where throwAway erases by index and needs
    // g.highlighted to keep naming the picture shown.
    if (!g.big && now - g.listedAt >= kListAgainMs) listPictures(g, now);

    KGraphic::setDefaultWorldView();
    g.backdrop->blitRect(0, 0, 640, 480, 0, 0);
    const MyPicturesAsk ask = g.big ? bigFrame(g, x, y, pressStarted, now) : pageFrame(g, x, y, pressStarted, now);
    // Stored after the frame has run, so pageFrame compares the pointer with its place one frame
    // earlier.
    g.pointerSeen = true;
    g.pointerX = x;
    g.pointerY = y;
    return ask;
}
