/*
 * Hands out unit directions and delays from two endless rings, each a function-local static built
 * on first use and shared by its callers, so a caller continues where the previous one stopped.
 */
#include "core/collections/SequencesValueHelper.h"

#include <array>
#include <cstddef>

namespace core {
namespace {

using platform::engine::Vector3;

// A fixed ring: taking the head and re-queueing it is advancing the index.
template <class T, std::size_t N>
class Cycle {
public:
    explicit constexpr Cycle(std::array<T, N> values) : _values(values) {}
    T Next() {
        const T value = _values[_head];
        _head = (_head + 1) % N;
        return value;
    }

private:
    std::array<T, N> _values;
    std::size_t _head = 0;
};

// Both components of a diagonal, giving it length 1 (0.5 + 0.5 under the root).
constexpr float kHalfSqrt2 = 0.70710677f;

Cycle<Vector3, 8>& QueueOnUnitRound() {
    // Each entry lies 135 degrees clockwise from the one before (270, 135, 0, 225 and so on), so
    // consecutive values land far apart.
    static Cycle<Vector3, 8> _queueOnUnitRound({Vector3{0, -1, 0}, Vector3{-kHalfSqrt2, kHalfSqrt2, 0},
                                                Vector3{1, 0, 0}, Vector3{-kHalfSqrt2, -kHalfSqrt2, 0},
                                                Vector3{0, 1, 0}, Vector3{kHalfSqrt2, -kHalfSqrt2, 0},
                                                Vector3{-1, 0, 0}, Vector3{kHalfSqrt2, kHalfSqrt2, 0}});
    return _queueOnUnitRound;
}

Cycle<float, 10>& QueueDelay() {
    // Multiples of 0.135; the eleventh call gives 0 again.
    static Cycle<float, 10> _queueDelay({0.0f, 0.135f, 0.27f, 0.405f, 0.54f, 0.675f, 0.81f, 0.945f, 1.08f, 1.215f});
    return _queueDelay;
}

}  // namespace

Vector3 SequencesValueHelper::NextValueOnRound() { return QueueOnUnitRound().Next(); }

float SequencesValueHelper::NextValueDelay() { return QueueDelay().Next(); }

}  // namespace core
