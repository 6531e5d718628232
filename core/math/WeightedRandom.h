#pragma once
// Picks one element of a sequence with a chance proportional to an integer
// weight that the caller's function gives it.
//
// The sequence is walked up to four times and the weight asked again after it
// was summed, so both must be stable during the call. Exactly one number is
// drawn from `random` per call on a non-empty sequence (none on an empty one).
// Elements of weight 0 or below are never chosen by the walk; when nothing
// qualifies the first element comes back.

#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>

#include "core/runtime/Exceptions.h"
#include "platform/random/Random.h"

namespace core {

class WeightedRandom {
public:
    template <class T>
    using GetWeightDelegate = std::function<int(const T&)>;

    // The chosen element (a copy), or T's default for an empty sequence.
    // A total weight outside the 32-bit range throws OverflowException; a
    // negative total fails in the draw (the source's error passes through).
    template <std::ranges::forward_range R, class GetWeight>
    static std::ranges::range_value_t<R> Choose(const R& elements, GetWeight&& getWeight,
                                                platform::random::IRandomSource& random) {
        using T = std::ranges::range_value_t<R>;
        if (std::ranges::begin(elements) == std::ranges::end(elements)) return T{};

        int total = 0;
        for (const auto& element : elements) {
            const int weight = std::invoke(getWeight, element);
            if (__builtin_add_overflow(total, weight, &total)) {
                throw OverflowException("WeightedRandom.Choose: the total weight does not fit in 32 bits");
            }
        }
        const int drawn = random.Next(total);

        int sum = 0;
        for (const auto& element : elements) {
            const int weight = std::invoke(getWeight, element);
            if (weight > 0 && drawn < sum + weight) return element;
            sum += weight;
        }
        return *std::ranges::begin(elements);
    }
};

}  // namespace core
