#pragma once
// Small option enumerations of tweens.

namespace platform::tween {

// How a tween with more than one loop repeats: from its start again, back
// and forth (odd loops run backwards), or on from where the last loop ended
// (each loop adds the tween's change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// Rotation tweens interpolate Euler angles. Fast takes the shortest way to
// each end angle (within 180 degrees); FastBeyond360 turns by exactly
// end - start, so (0, 0, -360) from zero is a full turn.
enum class RotateMode { Fast, FastBeyond360 };

// Path moves: straight segments, or a Catmull-Rom curve through the points.
enum class PathType { Linear, CatmullRom };

}  // namespace platform::tween
