// Writes the fuzzing seeds of fuzz/corpus/<target>/ with the tests' own file makers and
// the catalogues the art generator writes into the package:
//   build/tests/make_fuzz_corpus fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BoardWork.h"
#include "BuiltMonsters.h"
#include "GameSession.h"
#include "KeptWork.h"
#include "MonsterWork.h"
#include "PegBoards.h"
#include "PictureFiles.h"
#include "SoundFiles.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

// Set by main from its argument before the first seed is written.
std::string root;

void seed(const std::string &target, const std::string &name, const std::vector<uint8_t> &bytes) {
    std::filesystem::create_directories(root + "/" + target);
    writeBytes(root + "/" + target + "/" + name, bytes);
}

// Stores v in four bytes from index at, highest byte first: 300 becomes 0, 0, 1, 44. The vector
// must already reach that far.
void putBigEndian(std::vector<uint8_t> &bytes, size_t at, int32_t v) {
    for (int i = 0; i < 4; i++) bytes[at + i] = uint8_t(uint32_t(v) >> (24 - 8 * i));
}

// Computed from the index alone, so each run gives the same bytes; byte 8 is 104 ^ 1 = 105.
std::vector<uint8_t> tone(size_t bytes) {
    std::vector<uint8_t> data(bytes);
    for (size_t i = 0; i < bytes; i++) data[i] = uint8_t((i * 13) ^ (i >> 3));
    return data;
}

// A square wave of plus and minus 0.4 that flips every 20 frames on channel 0 and every 27 on
// channel 1, so the two differ: at frame 25 they are at 0.4 and -0.4. It goes through a file
// because writeOgg takes a path.
std::vector<uint8_t> oggBytes(int channels, int rate, int frames) {
    TempDir dir;
    const std::string path = dir.file("tone.ogg");
    writeOgg(path, channels, rate, frames, [](int frame, int channel) {
        return 0.4f * float(((frame / (20 + channel * 7)) % 2) * 2 - 1);
    });
    return readBytes(path);
}

}  // namespace

// Each seed is built in memory and written under its target's name. Several well-formed ones are
// then resized and written again, to give the same target a file that stops too early.
int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    root = argv[1];
    const std::string data = ZIMZAM_DATA_DIR;
    for (const char *catalogue : {"monstre1.ini", "monstercount.ini"}) {
        seed("ini", catalogue, readBytes(data + "/" + catalogue));
        seed("catalogue", catalogue, readBytes(data + "/" + catalogue));
    }

    seed("preferences", "window", preferenceBytes(300, 280, 0, 0));
    seed("preferences", "fullscreen-printing", preferenceBytes(120, 340, 1, 1));
    // Four bytes that read as 300 with the highest byte first, then a single byte more, so the
    // data ends inside a number.
    seed("preferences", "short", {0, 0, 1, 44, 0});
    auto text = [](const std::string &s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    seed("settings", "example.ini", readBytes(std::string(ZIMZAM_SOURCE_DIR) + "/cmake/settings.ini"));
    seed("settings", "kiosk.ini",
         text("[zimzam]\nlocked=allow-quit;allow-options;\nallow-quit=false\nallow-options=false\nplay-minutes=20.5\n"));
    seed("settings", "mistakes.ini",
         text("# a comment\n[zimzam]\nplay-end=later\nno equals sign\nsound-volume=300\n[other]\nkey=value\n"));
    // pointer-mode is given twice with different values, and pointer-size is both locked and set.
    seed("settings", "access.ini",
         text("[zimzam]\nlocked=pointer-size\npointer-mode=click\nkeyboard-pointer=yes\npointer-size=4\npointer-mode=drag\n"));

    std::vector<uint8_t> boards(26880);
    // 26880 bytes hold 6720 numbers. Of every 37 in a row the first ten count 0 to 9 and the rest
    // are 10: hole 36 gets 10, hole 37 gets 0 and hole 40 gets 3.
    for (size_t hole = 0; hole < boards.size() / 4; hole++) putBigEndian(boards, 4 * hole, hole % 37 < 10 ? int(hole % 37) : 10);
    seed("boards", "pegs", boards);
    // 25 whole numbers and one byte of the next.
    boards.resize(101);
    seed("boards", "short", boards);

    for (const char *card : {"1-heart.card", "3-sea.card"}) seed("cards", card, readBytes(data + "/cards/" + card));
    std::vector<uint8_t> crlf;
    for (uint8_t byte : readBytes(data + "/cards/2-fish.card")) {
        if (byte == '\n') crlf.push_back('\r');
        crlf.push_back(byte);
    }
    seed("cards", "windows-lines", crlf);
    // Half the bytes, wherever that falls in the text.
    crlf.resize(crlf.size() / 2);
    seed("cards", "cut-short", crlf);

    // Room for 10000 entries of three four-byte numbers, all zero except those filled below. Entry
    // 1 starts at byte 501 * 12 = 6012 and holds 3, 320 and 130.
    std::vector<uint8_t> monsters(120000);
    for (int entry = 1; entry < 6; entry++) {
        const size_t at = (500 + entry) * 12;  // monster 1
        putBigEndian(monsters, at, entry * 3);
        putBigEndian(monsters, at + 4, 300 + entry * 20);
        putBigEndian(monsters, at + 8, 100 + entry * 30);
    }
    seed("monsters", "five-parts", monsters);
    // 6007 is 500 * 12 + 7, so the data stops seven bytes into entry 0 of monster 1, before the
    // first filled entry.
    monsters.resize(6007);
    seed("monsters", "short", monsters);

    clearAllGrids();
    // The value is the last digit of c: 4 to 9, then 0 to 9, then 0 to 7. boardWork is handed only
    // an index, so the grid must be filled before the call.
    for (int c = 4; c < 28; c++) allGrids[0][10][c] = c % 10;
    seed("keptwork", "board", text(wrapKeptWork(kBoardWorkKind, boardWork(0))));
    // The same numbers as in the five-parts seed, here under index 2; entry 5 is 15, 400, 250.
    for (int entry = 1; entry < 6; entry++) allMonsters[2][entry] = {entry * 3, 300 + entry * 20, 100 + entry * 30};
    seed("keptwork", "monster", text(wrapKeptWork(kMonsterWorkKind, monsterWork(2))));

    seed("wav", "mono8", makeWav(1, 22050, 8, tone(300)));
    seed("wav", "stereo16-fmt-last", makeWav(2, 44100, 16, tone(400), true));
    seed("oggsample", "mono", oggBytes(1, 22050, 3000));
    seed("oggstream", "stereo", oggBytes(2, 44100, 6000));
    seed("module", "two-voices", makeMod(2, 4));
    seed("module", "four-voices", makeMod(4, 8));

    const Picture p = Picture::pattern(8, 4);
    seed("tga", "bottomup32", encodeTga(p, TgaLayout::BottomUp32));
    seed("tga", "topdown32", encodeTga(p, TgaLayout::TopDown32));
    seed("tga", "bottomup24", encodeTga(p, TgaLayout::BottomUp24));
    seed("tga", "runlength32", encodeTga(Picture::quadrants(8, 4), TgaLayout::RunLength32));
    seed("tga", "grey-alpha", encodeTgaGreyAlpha(p, false, true));
    seed("tga", "grey-alpha-runlength", encodeTgaGreyAlpha(Picture::quadrants(8, 4), true, false));
    // Eight indices into four 16-bit colours for 4 x 2 pixels, the second four being the first
    // four reversed.
    seed("tga", "mapped16", encodeTgaMapped16(4, 2, {0xFFFF, 0xFC00, 0x83E0, 0x801F}, {0, 1, 2, 3, 3, 2, 1, 0}));
    seed("bmp", "rgb24", encodeBmp24(p));
    seed("bmp", "bitfields-v3", encodeBmp32(p, kBmpBitFields, kBmpBgra, 56));
    // A 40-byte header has no room for the channel masks, so they follow it; the last mask, 0,
    // means no alpha.
    seed("bmp", "bitfields-after-header", encodeBmp32(p, kBmpBitFields, {0xFF, 0xFF00, 0xFF0000, 0}, 40));
    seed("bmp", "plain32-v5", encodeBmp32(p, kBmpPlain, kBmpBgra, 124, 0x37000000));
    return 0;
}
