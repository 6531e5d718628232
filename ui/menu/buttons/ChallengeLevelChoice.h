#pragma once
// Which level challenge number N plays: the start level moved on by N
// offsets, wrapped into [MinLevel, MaxLevel - MaxLevelOffset), then moved on
// by the skip while it is a tutorial level or, for every fifth challenge,
// a level whose challenge time is 100 or less.
//
// The walk is bounded by the range's width. Designer data that leaves no
// answer (an empty range, a skip that cycles without a passing level, a
// fifth challenge whose candidates have no challenge time) gets the first
// passing level of the range, else the start level wrapped into the range
// (an empty range: the start level kept within the main line), with an
// error line; the choice never reads past the time list.

#include <vector>

namespace ui {

struct ChallengeLevelChoice {
    int StartLevel = 0;
    int NextLevelOffset = 0;
    int NextLevelSkip = 0;
    int MinLevel = 0;
    int MaxLevel = 0;  // the main line's level count
    int MaxLevelOffset = 0;
    const std::vector<int>* TutorialLevels = nullptr;
    const std::vector<int>* ChallengeLevelTime = nullptr;

    static constexpr int kStrictEvery = 5;
    static constexpr int kStrictMinTime = 101;

    // Wraps `value` into [min, max) (max > min).
    static int Loop(long long value, int min, int max);
    bool Passes(int level, bool strict) const;
    int Choose(int serialNumber) const;
};

}  // namespace ui
