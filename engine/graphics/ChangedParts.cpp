// Matching the copies of two frames in order, as many as can be (the shortest list of
// copies taken out and put in, by Myers' method), and gathering the unmatched ones into a
// few rectangles. All working memory is kept from one frame to the next.
#include "ChangedParts.h"

namespace blitbatches {

namespace {

// One copy of a frame: its drawing state and its first vertex.
struct Copy {
    const Batch *batch;
    size_t vertex;
};

void listCopies(const FrameBlits &f, std::vector<Copy> &copies) {
    copies.clear();
    for (const Batch &b : f.batches)
        for (size_t v = b.first; v < b.first + b.count; v += 4) copies.push_back({&b, v});
}

bool sameCopy(const FrameBlits &fa, const Copy &a, const FrameBlits &fb, const Copy &b) {
    return a.batch->sameState(*b.batch) &&
           std::memcmp(&fa.corners[a.vertex * 2], &fb.corners[b.vertex * 2], 8 * sizeof(GLint)) == 0 &&
           std::memcmp(&fa.texCoords[a.vertex * 2], &fb.texCoords[b.vertex * 2], 8 * sizeof(GLfloat)) == 0;
}

// Two changed rectangles are drawn as one when that costs hardly more pixels than both.
const long kJoinSlack = 64 * 64;

// The changed rectangles, each gathering the changed copies near one another, so that two
// buttons bobbing at both sides of the screen are drawn again as two small rectangles
// rather than one across the screen.
struct Gathering {
    GLint width = 0, height = 0;
    size_t mostParts = 1;
    std::vector<Box> boxes;

    void add(const FrameBlits &f, const Copy &c) {
        const GLint *v = &f.corners[c.vertex * 2];
        Box b{std::min({v[0], v[2], v[4], v[6]}), std::min({v[1], v[3], v[5], v[7]}),
              std::max({v[0], v[2], v[4], v[6]}), std::max({v[1], v[3], v[5], v[7]})};
        b = {std::max(b.left, 0), std::max(b.bottom, 0), std::min(b.right, width), std::min(b.top, height)};
        if (b.empty()) return;
        for (size_t i = 0; i < boxes.size();) {
            if (boxes[i].joined(b).size() <= boxes[i].size() + b.size() + kJoinSlack) {
                b = boxes[i].joined(b);
                boxes.erase(boxes.begin() + long(i));
                i = 0;  // the larger box may now reach others
            } else {
                i++;
            }
        }
        boxes.push_back(b);
        if (boxes.size() > mostParts) joinCheapestPair();
    }

    void joinCheapestPair() {
        size_t bestI = 0, bestJ = 1;
        long bestWaste = -1;
        for (size_t i = 0; i < boxes.size(); i++)
            for (size_t j = i + 1; j < boxes.size(); j++) {
                const long waste = boxes[i].joined(boxes[j]).size() - boxes[i].size() - boxes[j].size();
                if (bestWaste < 0 || waste < bestWaste) bestI = i, bestJ = j, bestWaste = waste;
            }
        boxes[bestI] = boxes[bestI].joined(boxes[bestJ]);
        boxes.erase(boxes.begin() + long(bestJ));
    }
};

// The most copies taken out or put in that are matched one by one; beyond that, the
// whole stretch between the copies that agree at both ends is drawn again.
const int kMostEdits = 64;

// Kept between frames so that comparing two frames allocates nothing once warm.
struct Workspace {
    std::vector<Copy> a, b;
    std::vector<int> v;
    // v before each step d, diagonals -d-1 .. d+1, one step after another: step d starts
    // at d * d + 2 * d.
    std::vector<int> trace;
    Gathering area;
};

Workspace &workspace() {
    static Workspace w;
    return w;
}

}  // namespace

const std::vector<Box> &changedParts(const FrameBlits &before, const FrameBlits &after, GLint width, GLint height,
                                     int mostParts) {
    Workspace &w = workspace();
    listCopies(before, w.a);
    listCopies(after, w.b);
    const std::vector<Copy> &a = w.a, &b = w.b;
    Gathering &area = w.area;
    area.width = width;
    area.height = height;
    area.mostParts = size_t(std::max(mostParts, 1));
    area.boxes.clear();

    auto same = [&](size_t i, size_t j) { return sameCopy(before, a[i], after, b[j]); };
    size_t start = 0, endA = a.size(), endB = b.size();
    while (start < endA && start < endB && same(start, start)) start++;
    while (endA > start && endB > start && same(endA - 1, endB - 1)) endA--, endB--;
    const int n = int(endA - start), m = int(endB - start);

    // v[k]: how far along `before` the furthest path on diagonal k (x - y = k) reaches.
    const int limit = std::min(n + m, kMostEdits);
    const int offset = limit + 1;
    w.v.assign(size_t(2 * offset + 1), 0);
    w.trace.clear();
    int edits = -1;
    for (int d = 0; d <= limit && edits < 0; d++) {
        w.trace.insert(w.trace.end(), w.v.begin() + offset - d - 1, w.v.begin() + offset + d + 2);
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && w.v[size_t(offset + k - 1)] < w.v[size_t(offset + k + 1)]);
            int x = down ? w.v[size_t(offset + k + 1)] : w.v[size_t(offset + k - 1)] + 1;
            int y = x - k;
            while (x < n && y < m && same(start + size_t(x), start + size_t(y))) x++, y++;
            w.v[size_t(offset + k)] = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (edits < 0) {
        for (size_t i = start; i < endA; i++) area.add(before, a[i]);
        for (size_t j = start; j < endB; j++) area.add(after, b[j]);
        return area.boxes;
    }
    // Back along the path: each step took out a copy of `before` or put in one of `after`.
    int x = n, y = m;
    for (int d = edits; d > 0; d--) {
        const int *t = &w.trace[size_t(d * d + 2 * d)];
        auto at = [&](int k) { return t[k + d + 1]; };
        const int k = x - y;
        const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
        const int prevK = down ? k + 1 : k - 1;
        const int prevX = at(prevK), prevY = prevX - prevK;
        if (down)
            area.add(after, b[start + size_t(prevY)]);
        else
            area.add(before, a[start + size_t(prevX)]);
        x = prevX, y = prevY;
    }
    return area.boxes;
}

}  // namespace blitbatches
