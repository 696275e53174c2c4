// Steps shared by the tests that print for real: answering the desktop's page-setup and
// print dialogs from the keyboard, and reading the PDF that Print to File writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameSession.h"

namespace printingsteps {

using testsupport::GameSession;

// The PDF files in a folder.
std::vector<std::string> pdfsIn(const std::string &folder);

void withAlt(GameSession &game, const std::string &key);

// Answers the page-setup dialog with Apply and waits for the print dialog; chooses the
// first printer of its list.
void toPrintDialog(GameSession &game);

std::string commandOutput(const std::string &command);

// Waits for the PDF to be written whole and returns its page count (0 on time-out).
int waitForPdf(GameSession &game, const std::string &pdf);

// A page rasterised at 72 dots per inch: one pixel per point.
struct Page {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t *at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

Page rasterise(const std::string &pdf, const std::string &folder);

// Where on the page a picture lies that shows the game's rectangle (left, top, width,
// height), found by the screen's pixels inside (x1, y1) .. (x2, y2): its top-left corner
// on the page, and the share of those pixels the page shows alike (and their mean
// difference, summed over the three channels).
struct Placement {
    int x = 0, y = 0;
    double share = 0, meanDifference = 0;
};
Placement findOnPage(const Page &page, const testsupport::Screenshot &screen, int left, int top, int width,
                     int height, int x1, int y1, int x2, int y2);

// Where a picture of width x height points lands when centred on the printable area of
// the desktop's default paper for the user's locale; and the paper's size.
void centredOnDefaultPaper(int width, int height, double *x, double *y, double *paperWidth, double *paperHeight);

}  // namespace printingsteps
