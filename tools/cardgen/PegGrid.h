// A pattern card being drawn: 32 x 21 holes, each empty or a peg colour, and the shapes
// that fill them. A hole is filled when its middle lies inside the shape.
#pragma once

#include <string>
#include <vector>

namespace cardgen {

constexpr int kColumns = 32, kRows = 21;

// The glow pegs' colours, as the board numbers them.
enum Colour { red, orange, yellow, lime, green, cyan, blue, purple, pink, white };

struct Point {
    double x, y;
};

class PegGrid {
public:
    PegGrid();
    void peg(int column, int row, Colour colour);
    void disc(double cx, double cy, double r, Colour colour);
    void ellipse(double cx, double cy, double rx, double ry, Colour colour);
    void ring(double cx, double cy, double inner, double outer, Colour colour);
    void rect(int column0, int row0, int column1, int row1, Colour colour);  // both corners included
    void polygon(const std::vector<Point> &points, Colour colour);
    void line(int column0, int row0, int column1, int row1, Colour colour);
    void heart(double cx, double cy, double size, Colour colour);
    void star(double cx, double cy, double outer, double inner, int points, Colour colour);
    // Empties the holes inside the disc (for a crescent moon, a window).
    void clearDisc(double cx, double cy, double r);
    // The card's text: "# name", then the rows.
    std::string text(const std::string &name) const;

private:
    template <typename Inside>
    void fill(Inside inside, char value);
    char holes_[kRows][kColumns];
};

}  // namespace cardgen
