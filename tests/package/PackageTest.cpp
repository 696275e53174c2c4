// The Debian package as a family installs it: every file in its place, the desktop's own
// checkers content, lintian without errors, and the installed command starting the game.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "GameSession.h"

using testsupport::GameOptions;
using testsupport::GameSession;
using testsupport::TempDir;

namespace fs = std::filesystem;

namespace {

// The desktop entry, the metainfo and the icons are all named after this id, so changing it here
// moves the expected path of each of them.
const std::string kAppId = "org.littlelantern.Zimzam";
// A language listed here must have a compiled catalogue, its own keys in the desktop entry and its
// own elements in the metainfo; adding one makes the tests demand all three.
const std::vector<std::string> kLanguages = {"de", "fr", "es", "it", "pt_BR", "ar"};

// Runs a shell command; its exit status, with what it wrote on both outputs.
int run(const std::string &command, std::string *output = nullptr) {
    std::string text;
    // popen gives the text to a shell, so pipes, redirections and variable settings work in a
    // command, and callers put paths in single quotes.
    FILE *pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    // The pipe has been read to its end by now, so the command cannot be stuck on a full pipe
    // while pclose waits for it.
    int status = pclose(pipe);
    // The caller's string is replaced, not added to, so one string can serve several commands in a
    // row.
    if (output) *output = text;
    // A command ended by a signal has no exit status and gives -1, as a failed popen does, so
    // neither can pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The package the build made (once per test run, by the PackageBuild step).
std::string packageFile() {
    const fs::path dir = std::string(ZIMZAM_BINARY_DIR) + "/artifacts/package";
    // A missing folder and a folder without a .deb both give an empty string, which SetUp turns
    // into a failure with a message.
    if (!fs::is_directory(dir)) return "";
    for (auto &entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".deb") return entry.path().string();
    return "";
}

// Each test gets its own object and so unpacks the package again into its own folder; nothing one
// test does to the tree reaches another.
class Package : public ::testing::Test {
protected:
    std::string deb = packageFile();
    TempDir root;  // the package unpacked, as if installed under this folder

    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so the tests may rely on an
        // unpacked tree.
        ASSERT_FALSE(deb.empty()) << "no package in build/artifacts/package";
        std::string output;
        // The -x option just extracts the files: no root rights are needed, and neither maintainer
        // scripts nor dependencies come into play.
        ASSERT_EQ(run("dpkg-deb -x '" + deb + "' '" + root.path() + "'", &output), 0) << output;
    }

    // The two parts are joined with nothing between them, so the path must begin with a slash, as
    // in "/usr/games/zimzam".
    std::string installed(const std::string &path) const { return root.path() + path; }
};

TEST_F(Package, EveryFileIsInItsPlaceAndNothingElseIsThere) {
    // This set is a minimum: each path in it must exist, while files beyond it are held to the
    // permitted folders further down.
    const std::set<std::string> expected = {
        "/usr/games/zimzam",
        "/usr/lib/games/zimzam/zimzam",
        "/usr/lib/games/zimzam/Contents/Resources",
        "/usr/share/games/zimzam/data/gfx/zimzam.bmp",
        "/usr/share/games/zimzam/data/gfx/twinklaback.tga",
        "/usr/share/games/zimzam/data/audio/musicintro.ogg",
        "/usr/share/games/zimzam/data/monstercount.ini",
        "/usr/share/games/zimzam/data/cards/1-heart.card",
        "/usr/share/applications/" + kAppId + ".desktop",
        "/usr/share/metainfo/" + kAppId + ".metainfo.xml",
        "/usr/share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
        "/usr/share/man/man6/zimzam.6.gz",
        "/usr/share/doc/zimzam/copyright",
        "/usr/share/doc/zimzam/changelog.gz",
        "/usr/share/games/zimzam/data/help/ar/index.html",
        "/usr/share/doc/zimzam/examples/settings.ini",
    };
    for (const std::string &language : kLanguages)
        EXPECT_TRUE(fs::is_regular_file(installed("/usr/share/locale/" + language + "/LC_MESSAGES/zimzam.mo"))) << language;
    // The translations live with every program's, not among the game's resources.
    EXPECT_FALSE(fs::exists(installed("/usr/share/games/zimzam/locale")));
    // symlink_status looks at the link itself, so a link counts as present here even if its target
    // is missing; where the links lead is checked next.
    for (const std::string &path : expected)
        EXPECT_TRUE(fs::exists(fs::symlink_status(installed(path)))) << path;

    // The command and the resources are links that work wherever the tree lies.
    EXPECT_EQ(fs::read_symlink(installed("/usr/games/zimzam")), "../lib/games/zimzam/zimzam");
    // Both sides are resolved to real paths, so the comparison holds even if the temporary folder
    // itself lies behind a link.
    EXPECT_EQ(fs::canonical(installed("/usr/lib/games/zimzam/Contents/Resources")),
              fs::canonical(installed("/usr/share/games/zimzam")));

    // Nothing outside the usual places, no hidden files, no program among the data.
    const std::string places[] = {"/usr/games/",        "/usr/lib/games/zimzam/", "/usr/share/games/zimzam/",
                                  "/usr/share/applications/", "/usr/share/metainfo/", "/usr/share/icons/hicolor/",
                                  "/usr/share/man/man6/", "/usr/share/doc/zimzam/", "/usr/share/locale/"};
    for (auto &entry : fs::recursive_directory_iterator(root.path())) {
        // Plain folders are passed over, since a parent such as /usr/share begins with none of the
        // places. is_directory follows links, so without the second condition the Resources link
        // would be passed over too.
        if (entry.is_directory() && !entry.is_symlink()) continue;
        // With the root cut off, the path reads as it would on an installed system, slash first,
        // and can be compared with the places.
        const std::string path = entry.path().string().substr(root.path().size());
        bool inPlace = false;
        // rfind from position 0 asks whether the path starts with the place. The slash ending each
        // place keeps a neighbour such as /usr/share/doc/zimzam-extra/ from matching.
        for (const std::string &place : places) inPlace = inPlace || path.rfind(place, 0) == 0;
        EXPECT_TRUE(inPlace) << path;
        EXPECT_NE(entry.path().filename().string()[0], '.') << path;
        if (path.rfind("/usr/share/", 0) == 0 && entry.is_regular_file()) {
            std::string kind;
            // With -b the answer leaves out the file's name, so a path that happens to contain ELF
            // cannot be taken for a program.
            run("file -b '" + entry.path().string() + "'", &kind);
            EXPECT_EQ(kind.find("ELF"), std::string::npos) << path;
        }
    }
}

TEST_F(Package, IconsComeInEveryHicolorSize) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Size 16 gives "16x16", the folder name the hicolor theme uses.
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::string path = installed("/usr/share/icons/hicolor/" + name + "/apps/" + kAppId + ".png");
        SDL_Surface *icon = IMG_Load(path.c_str());
        // This has to be fatal, because the next lines read through the pointer.
        ASSERT_NE(icon, nullptr) << path;
        EXPECT_EQ(icon->w, size) << path;
        EXPECT_EQ(icon->h, size) << path;
        SDL_FreeSurface(icon);
    }
    // The scalable icon is drawn on the same 256-pixel square.
    const std::string svg = installed("/usr/share/icons/hicolor/scalable/apps/" + kAppId + ".svg");
    SDL_Surface *icon = IMG_Load(svg.c_str());
    ASSERT_NE(icon, nullptr) << svg;
    EXPECT_EQ(icon->w, 256);
    EXPECT_EQ(icon->h, 256);
    SDL_FreeSurface(icon);
}

TEST_F(Package, ControlNamesTheLinkedLibrariesAndTheProgramIsStripped) {
    std::string depends, section;
    // With a field name after the package, dpkg-deb prints just that field's value, so names are
    // not found by chance in the description.
    ASSERT_EQ(run("dpkg-deb -f '" + deb + "' Depends", &depends), 0);
    for (const char *library :
         {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libgl1", "libvorbisfile3", "libdumb1", "libdecor-0-plugin-1"})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " missing from: " << depends;
    run("dpkg-deb -f '" + deb + "' Section", &section);
    // The newline belongs to what dpkg-deb prints and is part of the comparison.
    EXPECT_EQ(section, "games\n");

    std::string sections;
    ASSERT_EQ(run("readelf -S '" + installed("/usr/lib/games/zimzam/zimzam") + "'", &sections), 0);
    // Stripping removes .symtab but leaves .dynsym, which the loader needs, so just the first is
    // looked for.
    EXPECT_EQ(sections.find(".symtab"), std::string::npos) << "the program keeps its symbol table";
    EXPECT_EQ(sections.find(".debug_info"), std::string::npos) << "the program keeps its debugging data";
}

TEST_F(Package, DesktopEntryMetainfoAndManualPassTheirCheckers) {
    std::string output;
    EXPECT_EQ(run("desktop-file-validate '" + installed("/usr/share/applications/" + kAppId + ".desktop") + "'",
                  &output),
              0);
    // The validator can print hints and still exit with 0, so the output has to be empty as well.
    EXPECT_EQ(output, "") << "hints or errors: " << output;

    const std::string metainfo = installed("/usr/share/metainfo/" + kAppId + ".metainfo.xml");
    // Without the network, the result does not depend on a connection.
    EXPECT_EQ(run("appstreamcli validate --no-net '" + metainfo + "'", &output), 0) << output;

    // The manual renders without a single warning.
    EXPECT_EQ(run("man --warnings -l '" + installed("/usr/share/man/man6/zimzam.6.gz") + "' >/dev/null", &output), 0);
    EXPECT_EQ(output, "") << output;
}

// A file that cannot be opened gives an empty string, so a missing file shows up as text that was
// not found.
std::string fileText(const std::string &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(Package, DesktopEntryAndMetainfoCarryEveryLanguage) {
    const std::string desktop = fileText(installed("/usr/share/applications/" + kAppId + ".desktop"));
    const std::string metainfo = fileText(installed("/usr/share/metainfo/" + kAppId + ".metainfo.xml"));
    // The text from the action's heading onwards is searched by itself, so the entry's main name
    // cannot stand in for the action's. If the heading is missing, substr throws and the test
    // fails.
    const std::string action = desktop.substr(desktop.find("[Desktop Action play]"));
    for (const std::string &language : kLanguages) {
        SCOPED_TRACE(language);
        for (const char *key : {"Name", "GenericName", "Comment", "Keywords"})
            EXPECT_NE(desktop.find(std::string(key) + "[" + language + "]="), std::string::npos) << key;
        EXPECT_NE(action.find("Name[" + language + "]="), std::string::npos) << "the Play now action";
        // The language is matched with both its quotes, as in <name xml:lang="pt_BR", so a longer
        // code that begins the same way does not count.
        for (const char *element : {"<name xml:lang=", "<summary xml:lang=", "<p xml:lang=", "<li xml:lang=",
                                    "<keyword xml:lang="})
            EXPECT_NE(metainfo.find(std::string(element) + "\"" + language + "\""), std::string::npos) << element;
    }
    // The loop would accept keys with nothing after them; this looks for one real translation.
    EXPECT_NE(desktop.find("Name[de]=Gleich spielen"), std::string::npos) << desktop;
}

TEST_F(Package, LicenceAndVersionAreTheSameEverywhere) {
    const std::string metainfo = fileText(installed("/usr/share/metainfo/" + kAppId + ".metainfo.xml"));
    // These two searches also fail on an empty text, which the search for http below would let
    // through.
    EXPECT_NE(metainfo.find("<project_license>MIT</project_license>"), std::string::npos);
    EXPECT_NE(metainfo.find("<metadata_license>CC0-1.0</metadata_license>"), std::string::npos);
    // No invented addresses.
    EXPECT_EQ(metainfo.find("http"), std::string::npos);
    const std::string copyright = fileText(installed("/usr/share/doc/zimzam/copyright"));
    EXPECT_NE(copyright.find("Files: *\nCopyright: 2026 The Zimzam developers\nLicense: MIT\n"), std::string::npos)
        << copyright;
    EXPECT_NE(copyright.find("\nLicense: MIT\n Permission is hereby granted"), std::string::npos) << copyright;

    std::string version, said, manual;
    ASSERT_EQ(run("dpkg-deb -f '" + deb + "' Version", &version), 0);
    // The newline is cut off because the version is built into longer strings below; from here on
    // the package's own version is what the program, metainfo and manual are measured against.
    version = version.substr(0, version.find('\n'));
    EXPECT_EQ(version, ZIMZAM_VERSION);
    EXPECT_EQ(run("'" + installed("/usr/games/zimzam") + "' --version", &said), 0);
    EXPECT_EQ(said, "Zimzam " + version + "\n");
    EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos);
    // Only the first line is taken, the manual's title line, which must hold the name and version
    // together in quotes.
    run("zcat '" + installed("/usr/share/man/man6/zimzam.6.gz") + "' | head -1", &manual);
    EXPECT_NE(manual.find("\"Zimzam " + version + "\""), std::string::npos) << manual;
}

TEST_F(Package, InstalledCommandFindsItsTranslations) {
    std::string said;
    // LANGUAGE and LC_ALL outrank LANG, so they are emptied to keep the tester's own settings from
    // choosing another language.
    EXPECT_EQ(run("env LANG=fr_FR.UTF-8 LANGUAGE= LC_ALL= '" + installed("/usr/games/zimzam") + "' --help", &said), 0);
    // French puts a no-break space before the colon, so an ordinary space would not match.
    EXPECT_EQ(said.rfind("Utilisation\u00a0: zimzam", 0), 0u) << said;
}

TEST_F(Package, LintianFindsNoErrors) {
    std::string output;
    // Only errors affect the exit status, and a display limit of 0 prints each tag however often
    // it occurs.
    EXPECT_EQ(run("lintian --fail-on error --tag-display-limit 0 '" + deb + "'", &output), 0) << output;
    EXPECT_EQ(output.find("E: "), std::string::npos) << output;
}

TEST_F(Package, InstalledCommandStartsTheGameFromAnotherFolderAndCtrlQQuits) {
    GameOptions options;
    options.program = installed("/usr/games/zimzam");
    // Starting from / means that resources looked for relative to the working folder would not be
    // found.
    options.workingFolder = "/";
    options.captureErrors = true;
    GameSession game(options);  // with --play, past the welcome window
    ASSERT_TRUE(game.waitForWindow()) << game.errorOutput();
    ASSERT_TRUE(game.waitForScreen("gfx/zimzam.bmp", 60000)) << "the installed game never showed its menu";
    // Control stays down while q is pressed, so the game sees the combination and not a bare q.
    game.keyDown("Control_L");
    game.key("q");
    game.keyUp("Control_L");
    EXPECT_EQ(game.waitForExit(), 0);
}

}  // namespace
