/*
 * Holds a card as one character per hole, '.' or a colour digit, and draws by overwriting, so a
 * later shape covers an earlier one. Filled shapes hand an inside test to fill, which asks it
 * about the middle of every hole, while rect and line go through peg. Both routes stay within the
 * grid, so a shape may hang over the edge.
 */
#include "PegGrid.h"

#include <cmath>
#include <cstdlib>

namespace cardgen {

PegGrid::PegGrid() {
    for (auto &row : holes_)
        for (char &hole : row) hole = '.';
}

void PegGrid::peg(int column, int row, Colour colour) {
    if (column >= 0 && column < kColumns && row >= 0 && row < kRows) holes_[row][column] = char('0' + colour);
}

template <typename Inside>
void PegGrid::fill(Inside inside, char value) {
    for (int r = 0; r < kRows; r++)
        for (int c = 0; c < kColumns; c++)
            if (inside(c + 0.5, r + 0.5)) holes_[r][c] = value;
}

void PegGrid::disc(double cx, double cy, double r, Colour colour) {
    ellipse(cx, cy, r, r, colour);
}

void PegGrid::ellipse(double cx, double cy, double rx, double ry, Colour colour) {
    fill([&](double x, double y) { return std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2) <= 1.0; },
         char('0' + colour));
}

void PegGrid::ring(double cx, double cy, double inner, double outer, Colour colour) {
    fill([&](double x, double y) {
        double d = std::hypot(x - cx, y - cy);
        return d >= inner && d <= outer;
    }, char('0' + colour));
}

void PegGrid::rect(int column0, int row0, int column1, int row1, Colour colour) {
    for (int r = row0; r <= row1; r++)
        for (int c = column0; c <= column1; c++) peg(c, r, colour);
}

// Even-odd rule: each edge crossed to the right of the middle flips the answer, so doubly enclosed
// areas stay unfilled. The division is never by zero, as the first test only passes edges whose
// ends differ in y.
void PegGrid::polygon(const std::vector<Point> &points, Colour colour) {
    fill([&](double x, double y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point &a = points[i], &b = points[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    }, char('0' + colour));
}

void PegGrid::line(int column0, int row0, int column1, int row1, Colour colour) {
    int dx = std::abs(column1 - column0), dy = -std::abs(row1 - row0);
    int sx = column0 < column1 ? 1 : -1, sy = row0 < row1 ? 1 : -1, error = dx + dy;
    for (;;) {
        peg(column0, row0, colour);
        if (column0 == column1 && row0 == row1) break;
        // Both tests use the same value, so one turn can step diagonally: (0,0) to (2,1) sets
        // (0,0), (1,1), (2,1).
        int twice = 2 * error;
        if (twice >= dy) error += dy, column0 += sx;
        if (twice <= dx) error += dx, row0 += sy;
    }
}

void PegGrid::heart(double cx, double cy, double size, Colour colour) {
    // The classic heart curve (x² + y² - 1)³ - x² y³ <= 0, y pointing up.
    fill([&](double x, double y) {
        // Rows count downwards, so y is negated to keep the heart upright.
        double u = (x - cx) / size, v = -(y - cy) / size;
        return std::pow(u * u + v * v - 1, 3) - u * u * v * v * v <= 0;
    }, char('0' + colour));
}

void PegGrid::star(double cx, double cy, double outer, double inner, int points, Colour colour) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; i++) {
        // Starts straight up and alternates tip and notch; five points give ten corners, 36
        // degrees apart.
        double angle = -M_PI / 2 + i * M_PI / points, r = i % 2 ? inner : outer;
        corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    polygon(corners, colour);
}

void PegGrid::clearDisc(double cx, double cy, double r) {
    fill([&](double x, double y) { return std::hypot(x - cx, y - cy) <= r; }, '.');
}

std::string PegGrid::text(const std::string &name) const {
    std::string out = "# " + name + "\n";
    // The rows have no terminating zero, so the length must be given.
    for (const auto &row : holes_) out += std::string(row, kColumns) + "\n";
    return out;
}

}  // namespace cardgen
