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

class UnpredictableChestRandomFactory final : public IChestRandomFactory {
public:
    std::unique_ptr<platform::random::IRandomSource> Create() override {
        std::random_device device;
        const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        return std::make_unique<platform::random::SeededRandom>(seed);
    }
};

}  // namespace meta
