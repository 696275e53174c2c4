/*
 * Steps a print test through the page-setup and print dialogs by keyboard, then measures the PDF
 * that comes out. The dialog helpers send keys to the game session, waitForPdf polls until the
 * file can be read, and rasterise turns it into pixels. findOnPage then searches those pixels for
 * the part of the screen that should be there, and centredOnDefaultPaper gives the place to
 * compare with. Pages are rendered at 72 dots per inch, so a pixel on the page is one point and
 * the two results share a unit.
 */
#include "PrintingSteps.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "TestSupport.h"

namespace printingsteps {

// A folder that does not exist gives an empty list, not an exception. The order is whatever the
// directory iterator yields.
std::vector<std::string> pdfsIn(const std::string &folder) {
    std::vector<std::string> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".pdf") found.push_back(entry.path().string());
    return found;
}

void withAlt(GameSession &game, const std::string &key) {
    game.keyDown("Alt_L");
    game.key(key);
    game.keyUp("Alt_L");
}

// The ASSERTs only return from this helper, so a caller must wrap it in ASSERT_NO_FATAL_FAILURE to
// stop as well.
void toPrintDialog(GameSession &game) {
    withAlt(game, "a");
    ASSERT_FALSE(game.waitForWindowTitled("Print", 20000).empty()) << "no print dialog";
    ASSERT_FALSE(game.windowShowing("Page Setup"));
    // Time for the dialog to take the keyboard and list its printers.
    GameSession::sleepMs(1000);
    game.key("Down");
    GameSession::sleepMs(500);
}

// The exit status is dropped and a failed popen gives an empty string, so callers judge success by
// the text or the file produced.
std::string commandOutput(const std::string &command) {
    std::string output;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

int waitForPdf(GameSession &game, const std::string &pdf) {
    std::string info;
    // pdfinfo prints no page count for a missing or half-written file, so waiting for that line
    // also waits for the writing to end.
    if (!game.waitUntil(
            [&] {
                info = commandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
                return info.find("Pages:") != std::string::npos;
            },
            20000))
        return 0;
    std::smatch pages;
    if (!std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)"))) return 0;
    return std::stoi(pages[1]);
}

Page rasterise(const std::string &pdf, const std::string &folder) {
    std::string base = folder + "/page";
    commandOutput("pdftoppm -r 72 -singlefile '" + pdf + "' '" + base + "'");
    std::vector<uint8_t> ppm = testsupport::readBytes(base + ".ppm");
    Page page;
    int maxValue = 0, consumed = 0;
    if (ppm.size() < 16 ||
        sscanf(reinterpret_cast<const char *>(ppm.data()), "P6 %d %d %d%n", &page.width, &page.height, &maxValue,
               &consumed) != 3)
        return Page();
    // %n stops right after the maximum value, and one whitespace byte follows it. For "P6 595 842
    // 255" consumed is 14, so the pixels start at byte 15.
    size_t start = size_t(consumed) + 1;
    size_t size = size_t(page.width) * page.height * 3;
    if (maxValue != 255 || ppm.size() < start + size) return Page();
    page.rgb.assign(ppm.begin() + start, ppm.begin() + start + size);
    return page;
}

Placement findOnPage(const Page &page, const testsupport::Screenshot &screen, int left, int top, int width,
                     int height, int x1, int y1, int x2, int y2) {
    auto difference = [&](int ox, int oy, int step, double *share) {
        long total = 0, count = 0, close = 0;
        for (int y = y1; y < y2; y += step)
            for (int x = x1; x < x2; x += step) {
                int px = ox + x - left, py = oy + y - top;
                // One sample off the page rules out the whole offset, as no real mean can reach
                // 1e9.
                if (px < 0 || py < 0 || px >= page.width || py >= page.height) return 1e9;
                testsupport::Rgb s = screen.game(x, y);
                const uint8_t *p = page.at(px, py);
                int d = std::abs(s.r - p[0]) + std::abs(s.g - p[1]) + std::abs(s.b - p[2]);
                total += d;
                close += d <= 60;
                count++;
            }
        if (share) *share = count ? double(close) / count : 0;
        return count ? double(total) / count : 1e9;
    };
    // Roughly over the whole page, then finely about the best place.
    Placement best;
    double least = 1e9;
    for (int oy = 0; oy + height <= page.height; oy += 2)
        for (int ox = 0; ox + width <= page.width; ox += 2) {
            double d = difference(ox, oy, 16, nullptr);
            if (d < least) least = d, best.x = ox, best.y = oy;
        }
    const int roughX = best.x, roughY = best.y;
    // Reset because a mean over every 16th pixel cannot be compared with one over every 2nd.
    least = 1e9;
    for (int oy = roughY - 4; oy <= roughY + 4; oy++)
        for (int ox = roughX - 4; ox <= roughX + 4; ox++) {
            double d = difference(ox, oy, 2, nullptr);
            if (d < least) least = d, best.x = ox, best.y = oy;
        }
    best.meanDifference = difference(best.x, best.y, 1, &best.share);
    return best;
}

// Centres within the margins, not on the whole sheet: with a left margin of 18, a printable width
// of 559 and a picture 556 wide, x is 18 + 1.5 = 19.5.
void centredOnDefaultPaper(int width, int height, double *x, double *y, double *paperWidth, double *paperHeight) {
    // The paper the dialogs start from: the desktop's default for the user's locale, with
    // its default margins.
    setlocale(LC_PAPER, "");
    GtkPageSetup *setup = gtk_page_setup_new();
    *paperWidth = gtk_page_setup_get_paper_width(setup, GTK_UNIT_POINTS);
    *paperHeight = gtk_page_setup_get_paper_height(setup, GTK_UNIT_POINTS);
    *x = gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS) +
         (gtk_page_setup_get_page_width(setup, GTK_UNIT_POINTS) - width) / 2;
    *y = gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS) +
         (gtk_page_setup_get_page_height(setup, GTK_UNIT_POINTS) - height) / 2;
    g_object_unref(setup);
}

}  // namespace printingsteps
