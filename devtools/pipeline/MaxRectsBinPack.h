#pragma once
// Rectangle bin packing by maximal free rectangles: the bin keeps every
// maximal free rectangle, a placement splits the free rectangles it overlaps
// and drops the ones another contains. Insert answers the placed rectangle,
// or one of height 0 when nothing fits. The margin form of Insert reserves
// `padding` pixels on each side where the bin still has room for them and
// answers the inner rectangle.

#include <vector>

namespace devtools {

struct BinRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const BinRect&) const = default;
};

enum class FreeRectChoiceHeuristic : int {
    RectBestShortSideFit = 0,
    RectBestLongSideFit = 1,
    RectBestAreaFit = 2,
    RectBottomLeftRule = 3,
    RectContactPointRule = 4,
};

class MaxRectsBinPack {
public:
    MaxRectsBinPack(int width, int height, bool allowRotations);

    BinRect Insert(int width, int height, FreeRectChoiceHeuristic method, int padding);
    BinRect Insert(int width, int height, FreeRectChoiceHeuristic method);
    // Placed area over the bin's area (margins count as placed).
    float Occupancy() const;

    const std::vector<BinRect>& UsedRectangles() const { return usedRectangles; }
    const std::vector<BinRect>& FreeRectangles() const { return freeRectangles; }

private:
    BinRect FindPosition(int width, int height, FreeRectChoiceHeuristic method) const;
    int ContactPointScore(int x, int y, int width, int height) const;
    void PlaceRect(const BinRect& node);
    bool SplitFreeNode(const BinRect& freeNode, const BinRect& usedNode);
    void PruneFreeList();

    int binWidth;
    int binHeight;
    bool allowRotations;
    std::vector<BinRect> usedRectangles;
    std::vector<BinRect> freeRectangles;
    // Rectangles split off by the placement under way, pruned before they join.
    std::vector<BinRect> _newFreeRectangles;
    long long _usedArea = 0;
};

}  // namespace devtools
