#pragma once
// Where each chest request gets its own generator: the game's factory seeds
// every one unpredictably (nothing in the chests is reproducible or
// saved); tests bind one that hands out seeded or scripted sources.

#include "platform/random/Random.h"

#include <memory>
#include <random>

namespace meta {

class IChestRandomFactory {
public:
    virtual ~IChestRandomFactory() = default;
    virtual std::unique_ptr<platform::random::IRandomSource> Create() = 0;
};

// The device's entropy is read once (a read costs about 20 µs here) to
// seed a stream from which every request's generator takes its own seed.
class UnpredictableChestRandomFactory final : public IChestRandomFactory {
public:
    UnpredictableChestRandomFactory() {
        std::random_device device;
        _seeds.seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
    }
    std::unique_ptr<platform::random::IRandomSource> Create() override {
        return std::make_unique<platform::random::SeededRandom>(_seeds());
    }

private:
    std::mt19937_64 _seeds;
};

}  // namespace meta
