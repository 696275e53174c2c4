// "My pictures": the gallery of the pictures a child kept, shown over an activity screen.
// A page of six large thumbnails, newest first, with big arrows to turn pages; a tap shows
// a picture big, with arrows to the ones before and after; a play button runs a
// slideshow that any tap stops; "bring back" hands the picture's work to the activity; a
// bin deletes with a second tap (into the desktop's trash); home goes back to the
// activity. Keys for grown-ups: arrows, Page Up / Page Down and Home move the highlight;
// Return shows the picture big and, there, brings it back; Left / Right step in the big
// view; Delete twice deletes; Escape goes back one level.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "FreshKeys.h"
#include "GalleryPages.h"
#include "PictureFolder.h"
#include "ScreenButton.h"

class KGraphic;
class KSound;

// The button the activity screens show, on the gallery's sheet.
constexpr int kMyPicturesButtonSheetX = 0, kMyPicturesButtonSheetY = 0, kMyPicturesButtonSize = 48;

// Whether the activity could take a picture's work back (it is whole and names only what
// exists); the gallery shows the bring-back button faded when not.
typedef bool (*WorkFits)(const std::vector<uint8_t> &work);

enum class MyPicturesAsk { nothing, close, bringBack };

struct MyPictures {
    // For the whole visit of the activity screen.
    KGraphic *sheet = nullptr;
    KGraphic *backdrop = nullptr;
    KSound *pageTurn = nullptr, *bringBack = nullptr, *binArm = nullptr, *trash = nullptr;

    // While open.
    bool open = false;
    const char *activity = "";
    const char *workKind = "";
    WorkFits workFits = nullptr;
    std::vector<FolderPicture> pictures;
    std::set<std::string> unusable;  // found to be no sound picture: left out
    uint32_t listedAt = 0;
    int highlighted = 0;
    bool pointerSeen = false;
    short pointerX = 0, pointerY = 0;
    bool buttonWasDown = true;
    FreshKeys keys;

    struct Thumbnail {
        std::string path;
        KGraphic *picture = nullptr;
    };
    Thumbnail page[kPicturesPerPage];

    // The big view.
    bool big = false;
    std::string bigPath;
    KGraphic *bigPicture = nullptr;
    std::vector<uint8_t> work;  // the shown picture's work, when it can come back
    bool workComesBack = false;
    bool slideshow = false;
    uint32_t slideShownAt = 0;
    bool binArmed = false;
    uint32_t binArmedAt = 0;
};

// The sheet, backdrop and sounds, when the activity screen is entered; freed on leaving.
void loadMyPictures(MyPictures &gallery);
void freeMyPictures(MyPictures &gallery);

// True on the frame Ctrl+O goes down.
bool myPicturesKeysPressed(FreshKeys &keys);

// Opens the gallery of the activity's pictures ("Twinkla", "Wonky Monster"), whose work is
// of workKind, on the newest picture.
void openMyPictures(MyPictures &gallery, const char *activity, const char *workKind, WorkFits workFits);
// Closes it and lets its pictures go.
void closeMyPictures(MyPictures &gallery);

// One frame of the open gallery over the whole screen (without the pointer). On
// bringBack, gallery.work holds the work to bring back; the activity closes the gallery.
MyPicturesAsk myPicturesFrame(MyPictures &gallery, short x, short y, uint32_t now);
