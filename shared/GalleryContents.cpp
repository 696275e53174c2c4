/*
 * Fills the open gallery, with MyPictures holding all its state. listPictures sets the list and
 * the highlight, fillPage then matches the page's slots to that list and collects thumbnails as
 * they finish, and showBig loads the highlighted picture with its work. The KGraphic pictures
 * belong to the gallery, so the forget functions delete them before their paths are cleared.
 */
#include "GalleryContents.h"

#include <algorithm>

#include "ChildFiles.h"
#include "GameObjects.h"
#include "KGraphic.h"
#include "KThumbnails.h"
#include "KeptWork.h"

void forgetPage(MyPictures &g) {
    for (MyPictures::Thumbnail &t : g.page) {
        deleteAndClear(t.picture);
        t.path.clear();
    }
}

void forgetBigPicture(MyPictures &g) {
    deleteAndClear(g.bigPicture);
    g.bigPath.clear();
    g.work.clear();
    g.workComesBack = false;
    g.binArmed = false;
}

void listPictures(MyPictures &g, uint32_t now) {
    // The path is copied before the swap because indexes shift when files come or go. If that
    // picture is gone the highlight keeps its number, or takes the last one: 7 of 8 pictures
    // becomes 6 of 7.
    const std::string highlightedPath =
        g.highlighted < pictureCount(g) ? g.pictures[size_t(g.highlighted)].path : std::string();
    std::vector<FolderPicture> found = picturesToShow(childPicturesFolder(), g.activity);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const FolderPicture &p) { return g.unusable.count(p.path) > 0; }),
                found.end());
    g.pictures.swap(found);
    g.listedAt = now;
    g.highlighted = std::min(g.highlighted, std::max(pictureCount(g) - 1, 0));
    for (int i = 0; i < pictureCount(g); i++)
        if (g.pictures[size_t(i)].path == highlightedPath) g.highlighted = i;
}

void fillPage(MyPictures &g) {
    const int first = firstOnPage(g);
    std::vector<std::string> wanted;
    for (int slot = 0; slot < kPicturesPerPage; slot++) {
        MyPictures::Thumbnail &t = g.page[slot];
        const int index = first + slot;
        const std::string path = index < pictureCount(g) ? g.pictures[size_t(index)].path : std::string();
        // A slot whose path is unchanged keeps its picture, so listing the folder again does not
        // reload the page.
        if (t.path != path) {
            deleteAndClear(t.picture);
            t.path = path;
        }
        if (!path.empty()) wanted.push_back(path);
    }
    KThumbnails::want(wanted);
    bool leftOut = false;
    for (MyPictures::Thumbnail &t : g.page) {
        KPicturePixels pixels;
        // A thumbnail that is not ready is passed over; its slot stays without a picture and is
        // asked about again on the next call.
        if (t.path.empty() || t.picture || !KThumbnails::take(t.path, &pixels)) continue;
        KGraphic *picture = new KGraphic();
        if (pixels.width > 0 && picture->loadPixels(pixels.rgba.data(), pixels.width, pixels.height, false, false)) {
            picture->setTextureQuality(true);
            t.picture = picture;
        } else {
            delete picture;
            g.unusable.insert(t.path);
            leftOut = true;
        }
    }
    if (leftOut) {
        // Leaving a file out moves later pictures up, so the page is matched again. Each round
        // adds a path to unusable, which listPictures filters out, so the repeats come to an end.
        // Passing listedAt back keeps the time of the last listing unchanged.
        listPictures(g, g.listedAt);
        fillPage(g);
    }
}

void showBig(MyPictures &g, int boxWidth, int boxHeight) {
    forgetBigPicture(g);
    // The big view opens even with no pictures or one that fails to load; bigPicture is then null.
    g.big = true;
    if (pictureCount(g) == 0) return;
    g.bigPath = g.pictures[size_t(g.highlighted)].path;
    KPicturePixels pixels;
    if (KThumbnails::loadToFit(g.bigPath, boxWidth, boxHeight, &pixels)) {
        g.bigPicture = new KGraphic();
        if (!g.bigPicture->loadPixels(pixels.rgba.data(), pixels.width, pixels.height, false, false))
            deleteAndClear(g.bigPicture);
        else
            g.bigPicture->setTextureQuality(true);
    }
    // The order matters: the work is read only for a picture that loaded, and workFits is asked
    // only about work that was read well. Work that fails a test is cleared below, so g.work is
    // filled only when workComesBack is true.
    g.workComesBack = g.bigPicture && readKeptWork(g.bigPath.c_str(), g.workKind, &g.work) == KeptWork::kFine &&
                      g.workFits && g.workFits(g.work);
    if (!g.workComesBack) g.work.clear();
}

