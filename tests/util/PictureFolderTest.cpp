// The pictures a gallery shows: which files of the pictures folder count, for which
// activity, and in what order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "PictureFolder.h"
#include "PngFiles.h"
#include "TestSupport.h"

namespace {

// What a name in the folder can turn out to be. The name alone does not decide: a folder or a
// dangling link may end in .png as well.
enum class Kind { Picture, Empty, Damaged, Folder, DanglingLink, LinkToPicture, Text };

// The time is in seconds. It has no effect for a dangling link, which has no file to carry it.
struct Entry {
    std::string name;
    Kind kind;
    long long modified;
};

// Creates one entry in the folder under test. Link targets go into the second folder, so that a
// target is not listed beside its link. Both link cases return before the last line: one has no
// target to stamp, the other has stamped its target already.
void make(const testsupport::TempDir &folder, const testsupport::TempDir &elsewhere, const Entry &entry) {
    const std::string path = folder.file(entry.name);
    switch (entry.kind) {
    case Kind::Picture: testsupport::writePng(path, testsupport::Picture(4, 3)); break;
    case Kind::Empty: testsupport::writeBytes(path, {}); break;
    // Six bytes that begin like a PNG and then break off: a file with content that cannot be
    // decoded.
    case Kind::Damaged: testsupport::writeBytes(path, {0x89, 'P', 'N', 'G', 0, 0}); break;
    case Kind::Text: testsupport::writeBytes(path, {'h', 'i'}); break;
    case Kind::Folder: std::filesystem::create_directory(path); break;
    case Kind::DanglingLink: std::filesystem::create_symlink(elsewhere.file("gone.png"), path); return;
    case Kind::LinkToPicture: {
        const std::string target = elsewhere.file(entry.name);
        testsupport::writePng(target, testsupport::Picture(4, 3));
        testsupport::setModified(target, entry.modified);
        std::filesystem::create_symlink(target, path);
        return;
    }
    }
    testsupport::setModified(path, entry.modified);
}

}  // namespace

TEST(PictureFolder, WhichFilesEachActivityShowsAndInWhatOrder) {
    const char *const twinkla = "Twinkla", *const monster = "Wonky Monster";
    const std::vector<Entry> oneOfEach = {{"Twinkla 2026-12-13 10-15-03.png", Kind::Picture, 1000},
                                          {"Wonky Monster 2026-12-13 10-15-03 (2).png", Kind::Picture, 2000}};
    // The same two files serve both activities, so each picture is seen once shown and once left
    // out. The second name ends in " (2)", as a copy's does, and must still be told apart by its
    // activity.
    const struct Case {
        const char *name;
        std::vector<Entry> entries;
        const char *activity;
        // The order counts as well as the content. Names compare by character code, where capitals
        // come before small letters, so among equal times the reversed order is c.png, b.png and
        // then "Twinkla ...". "Twinklaish.png" belongs to no activity: starting with the word is
        // not enough.
        std::vector<std::pair<std::string, long long>> expected;  // name, modified
    } cases[] = {
        {"an empty folder", {}, twinkla, {}},
        {"one picture", {{"Twinkla 2026-12-13 10-15-03.png", Kind::Picture, 1000}}, twinkla,
         {{"Twinkla 2026-12-13 10-15-03.png", 1000}}},
        {"the other activity's pictures are left out, copies too", oneOfEach, twinkla,
         {{"Twinkla 2026-12-13 10-15-03.png", 1000}}},
        {"and the other way round", oneOfEach, monster, {{"Wonky Monster 2026-12-13 10-15-03 (2).png", 2000}}},
        {"a picture of no activity is shown, whatever the case of .png; other files and hidden ones are not",
         {{"holiday.PNG", Kind::Picture, 3000}, {"notes.txt", Kind::Text, 4000}, {".hidden.png", Kind::Picture, 4000},
          {"Twinklaish.png", Kind::Picture, 2000}},
         monster,
         {{"holiday.PNG", 3000}, {"Twinklaish.png", 2000}}},
        {"a damaged picture is shown, an empty file is not",
         {{"torn.png", Kind::Damaged, 1000}, {"empty.png", Kind::Empty, 2000}}, twinkla, {{"torn.png", 1000}}},
        {"a folder and a dangling link are left out, a link to a picture shows with its picture's time",
         {{"album.png", Kind::Folder, 1000}, {"gone.png", Kind::DanglingLink, 0},
          {"link.png", Kind::LinkToPicture, 5000}},
         twinkla,
         {{"link.png", 5000}}},
        {"newest first; the same second orders by name, last first",
         {{"b.png", Kind::Picture, 1000}, {"a.png", Kind::Picture, 2000}, {"c.png", Kind::Picture, 1000},
          {"Twinkla 2026-12-13 10-15-03.png", Kind::Picture, 1000}},
         twinkla,
         {{"a.png", 2000}, {"c.png", 1000}, {"b.png", 1000}, {"Twinkla 2026-12-13 10-15-03.png", 1000}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each case, so that no file of an earlier case can turn up in a later
        // one.
        testsupport::TempDir folder, elsewhere;
        for (const Entry &entry : c.entries) make(folder, elsewhere, entry);
        std::vector<std::pair<std::string, long long>> shown;
        // Paths come back whole. Cutting off the folder and the one slash after it leaves the name
        // that the table lists.
        for (const FolderPicture &picture : picturesToShow(folder.path(), c.activity))
            shown.push_back({picture.path.substr(folder.path().size() + 1), picture.modified});
        EXPECT_EQ(shown, c.expected);
    }
}

// Neither a path that does not exist nor an empty one is an error to the caller; both give an
// empty list.
TEST(PictureFolder, AMissingFolderShowsNothing) {
    testsupport::TempDir folder;
    EXPECT_TRUE(picturesToShow(folder.file("Zimzam"), "Twinkla").empty());
    EXPECT_TRUE(picturesToShow("", "Twinkla").empty());
}

// Trailing slashes are dropped before the name is added, so the root gives "/Zimzam" and not
// "//Zimzam". An empty folder stays empty: adding the name to it would point at a folder in the
// root. picturesToShow in turn shows nothing for an empty path.
TEST(PictureFolder, OursIsTheZimzamFolderInsideThePicturesFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"/home/a/Pictures", "/home/a/Pictures/Zimzam"},
        {"/home/a/Pictures//", "/home/a/Pictures/Zimzam"},
        {"/", "/Zimzam"},
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(zimzamFolderIn(c.first), c.second) << c.first;
}
