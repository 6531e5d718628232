/*
 * Insert asks FindPosition for the best spot in the free list and commits it through PlaceRect.
 * Free rectangles may overlap one another, so one placement can cut several of them. SplitFreeNode
 * collects the pieces in _newFreeRectangles, and PruneFreeList moves those worth keeping into the
 * free list once the cutting is done.
 */
#include "devtools/pipeline/MaxRectsBinPack.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace devtools {

namespace {

// Shared edges count as inside, so two equal rectangles contain each other and only one of them is
// kept by the callers.
bool BinContains(const BinRect& outer, const BinRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Length of the overlap of [a1, a2) and [b1, b2), 0 when apart.
int BinCommonInterval(int a1, int a2, int b1, int b2) {
    // Intervals that only touch pass this test and still give 0: for [0, 5) and [5, 9) the result
    // is 5 - 5.
    if (a2 < b1 || b2 < a1) return 0;
    return std::min(a2, b2) - std::max(a1, b1);
}

// Lower is better, with the second value breaking ties. The starting values let the first fitting
// candidate win.
struct BinScore {
    long long primary = LLONG_MAX;
    long long secondary = LLONG_MAX;
    bool Better(long long p, long long s) const { return p < primary || (p == primary && s < secondary); }
};

}  // namespace

MaxRectsBinPack::MaxRectsBinPack(int width, int height, bool allowRotations)
    : binWidth(width), binHeight(height), allowRotations(allowRotations) {
    // A bin without area gets no free rectangle, so each Insert into it answers height 0.
    if (width > 0 && height > 0) freeRectangles.push_back({0, 0, width, height});
}

BinRect MaxRectsBinPack::Insert(int width, int height, FreeRectChoiceHeuristic method, int padding) {
    // Each axis decides on its margin separately, against the whole bin and not the space left.
    // The comparison is strict: in a bin 64 wide with padding 2, a width of 59 needs 63 and keeps
    // its margin, while 60 would need exactly 64 and goes in without one.
    const int padX = binWidth > width + 2 * padding ? padding : 0;
    const int padY = binHeight > height + 2 * padding ? padding : 0;
    BinRect placed = Insert(width + 2 * padX, height + 2 * padY, method);
    if (placed.height <= 0) return {};
    return {placed.x + padX, placed.y + padY, placed.width - 2 * padX, placed.height - 2 * padY};
}

BinRect MaxRectsBinPack::Insert(int width, int height, FreeRectChoiceHeuristic method) {
    if (width <= 0 || height <= 0) return {};
    BinRect node = FindPosition(width, height, method);
    // Height 0 is FindPosition's answer when nothing fits; returning here leaves the bin
    // unchanged.
    if (node.height == 0) return {};
    PlaceRect(node);
    return node;
}

float MaxRectsBinPack::Occupancy() const {
    const long long area = static_cast<long long>(binWidth) * binHeight;
    return area > 0 ? static_cast<float>(static_cast<double>(_usedArea) / static_cast<double>(area)) : 0.0f;
}

// Tries the x, y corner of each free rectangle and keeps the lowest score. On a full tie the
// earlier entry of the free list wins, so the list's order affects the layout.
BinRect MaxRectsBinPack::FindPosition(int width, int height, FreeRectChoiceHeuristic method) const {
    BinRect best;
    BinScore score;
    auto consider = [&](const BinRect& free, int w, int h) {
        if (free.width < w || free.height < h) return;
        const long long leftoverH = std::abs(free.width - w);
        const long long leftoverV = std::abs(free.height - h);
        const long long shortSide = std::min(leftoverH, leftoverV);
        const long long longSide = std::max(leftoverH, leftoverV);
        long long primary = 0;
        long long secondary = 0;
        switch (method) {
            case FreeRectChoiceHeuristic::RectBestShortSideFit: primary = shortSide; secondary = longSide; break;
            case FreeRectChoiceHeuristic::RectBestLongSideFit: primary = longSide; secondary = shortSide; break;
            case FreeRectChoiceHeuristic::RectBestAreaFit:
                // The area left over: a 20x20 request in a 40x30 free rectangle scores 1200 - 400
                // = 800, with the shorter leftover side, 10, as tie-breaker.
                primary = static_cast<long long>(free.width) * free.height - static_cast<long long>(w) * h;
                secondary = shortSide;
                break;
            // Prefers the spot whose far edge has the smallest y, then the smallest x.
            case FreeRectChoiceHeuristic::RectBottomLeftRule: primary = free.y + h; secondary = free.x; break;
            case FreeRectChoiceHeuristic::RectContactPointRule:
                // More contact is better: the score is negated.
                primary = -ContactPointScore(free.x, free.y, w, h);
                secondary = 0;
                break;
        }
        if (score.Better(primary, secondary)) {
            score = {primary, secondary};
            best = {free.x, free.y, w, h};
        }
    };
    for (const BinRect& free : freeRectangles) {
        consider(free, width, height);
        // The turned form scores the same as the upright one for a square and is tried second, so
        // it does not replace it.
        if (allowRotations) consider(free, height, width);
    }
    return best;
}

// Adds up the edge length that would touch the bin's border or a placed rectangle. A 10x20
// rectangle in the corner of an empty 64x64 bin scores 20 + 10 = 30.
int MaxRectsBinPack::ContactPointScore(int x, int y, int width, int height) const {
    int score = 0;
    if (x == 0 || x + width == binWidth) score += height;
    if (y == 0 || y + height == binHeight) score += width;
    for (const BinRect& used : usedRectangles) {
        if (used.x == x + width || used.x + used.width == x)
            score += BinCommonInterval(used.y, used.y + used.height, y, y + height);
        if (used.y == y + height || used.y + used.height == y)
            score += BinCommonInterval(used.x, used.x + used.width, x, x + width);
    }
    return score;
}

void MaxRectsBinPack::PlaceRect(const BinRect& node) {
    _newFreeRectangles.clear();
    for (std::size_t i = 0; i < freeRectangles.size();) {
        // The split writes its pieces to a separate list, so the reference into freeRectangles
        // stays valid and the loop does not visit pieces it has just made.
        if (SplitFreeNode(freeRectangles[i], node)) {
            // The last entry fills the gap, and the index stays put so that this moved entry is
            // tested too.
            freeRectangles[i] = freeRectangles.back();
            freeRectangles.pop_back();
        } else {
            ++i;
        }
    }
    PruneFreeList();
    usedRectangles.push_back(node);
    _usedArea += static_cast<long long>(node.width) * node.height;
}

bool MaxRectsBinPack::SplitFreeNode(const BinRect& free, const BinRect& used) {
    // Rectangles that only share an edge do not overlap, and the free one stays whole.
    if (used.x >= free.x + free.width || used.x + used.width <= free.x || used.y >= free.y + free.height ||
        used.y + used.height <= free.y) {
        return false;
    }
    auto add = [this](BinRect rect) {
        // A split-off piece inside another new piece adds nothing.
        for (std::size_t i = 0; i < _newFreeRectangles.size();) {
            if (BinContains(_newFreeRectangles[i], rect)) return;
            if (BinContains(rect, _newFreeRectangles[i])) {
                _newFreeRectangles[i] = _newFreeRectangles.back();
                _newFreeRectangles.pop_back();
            } else {
                ++i;
            }
        }
        _newFreeRectangles.push_back(rect);
    };
    // Each piece keeps the full width or height of the free rectangle, so pieces may overlap.
    // Placing 30x20 at the corner of a free 100x100 leaves {0, 20, 100, 80} here and {30, 0, 70,
    // 100} from the block below.
    if (used.x < free.x + free.width && used.x + used.width > free.x) {
        if (used.y > free.y && used.y < free.y + free.height) add({free.x, free.y, free.width, used.y - free.y});
        if (used.y + used.height < free.y + free.height)
            add({free.x, used.y + used.height, free.width, free.y + free.height - (used.y + used.height)});
    }
    if (used.y < free.y + free.height && used.y + used.height > free.y) {
        if (used.x > free.x && used.x < free.x + free.width) add({free.x, free.y, used.x - free.x, free.height});
        if (used.x + used.width < free.x + free.width)
            add({used.x + used.width, free.y, free.x + free.width - (used.x + used.width), free.height});
    }
    return true;
}

// The reverse check is not needed: a piece lies inside the rectangle it was cut from, so an
// untouched rectangle inside the piece would already have been inside that one.
void MaxRectsBinPack::PruneFreeList() {
    // The untouched free rectangles are maximal among themselves: only the
    // new pieces need checking against them.
    for (const BinRect& piece : _newFreeRectangles) {
        bool contained = false;
        for (const BinRect& free : freeRectangles) {
            if (BinContains(free, piece)) {
                contained = true;
                break;
            }
        }
        if (!contained) freeRectangles.push_back(piece);
    }
    _newFreeRectangles.clear();
}

}  // namespace devtools
