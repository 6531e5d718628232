/*
 * Draws numbers from a seeded engine and holds the one process-wide source, created on first use.
 * Swapping that source hands the old one back, so a caller can restore it later.
 */
#include "platform/random/Random.h"

#include <stdexcept>

namespace platform::random {

int SeededRandom::Next(int n) {
    if (n < 0) throw std::invalid_argument("Random.Next: bound must not be negative");
    if (n == 0) return 0;
    // The distribution includes both ends, hence n - 1; for n == 0 that would be an invalid range,
    // so zero returns earlier without a draw.
    return std::uniform_int_distribution<int>(0, n - 1)(_engine);
}

int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(_engine);
}

float SeededRandom::Range(float min, float max) {
    if (max <= min) return min;
    // Closed interval: draw in [0, 1] and scale.
    return min + (max - min) * Value();
}

float SeededRandom::Value() {
    constexpr std::uint64_t kSteps = (1ULL << 24);
    // Both ends count, so 1.0 can come out; a float holds each step / 2^24 exactly, e.g. step 2^23
    // gives 0.5.
    auto step = std::uniform_int_distribution<std::uint64_t>(0, kSteps)(_engine);
    return static_cast<float>(static_cast<double>(step) / static_cast<double>(kSteps));
}

namespace {
std::shared_ptr<IRandomSource>& Current() {
    static std::shared_ptr<IRandomSource> source = std::make_shared<SeededRandom>(std::random_device{}());
    return source;
}
}  // namespace

IRandomSource& GlobalRandom::Get() { return *Current(); }

std::shared_ptr<IRandomSource> GlobalRandom::Set(std::shared_ptr<IRandomSource> source) {
    auto previous = Current();
    Current() = source ? std::move(source) : std::make_shared<SeededRandom>(std::random_device{}());
    return previous;
}

std::unique_ptr<SeededRandom> GlobalRandom::Fork() {
    const auto high = static_cast<std::uint64_t>(Get().Range(0, 0x7fffffff));
    const auto low = static_cast<std::uint64_t>(Get().Range(0, 0x7fffffff));
    // Each draw fits in 31 bits, so the halves never overlap: high 1 and low 5 give 2^31 + 5.
    return std::make_unique<SeededRandom>((high << 31) ^ low);
}

}  // namespace platform::random
