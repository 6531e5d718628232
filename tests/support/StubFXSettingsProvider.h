#pragma once
// An effect position provider at a fixed point that counts how often it is
// asked: effects that must read their position once are checked by it.

#include "level/interactables/providers/IFXSettingsProvider.h"
#include "platform/engine/transform/Vector3.h"

namespace test_support {

class StubFXSettingsProvider final : public level::IFXSettingsProvider {
public:
    explicit StubFXSettingsProvider(platform::engine::Vector3 at) : at(at) {}
    platform::engine::Vector3 GetFXPosition() override {
        ++reads;
        return at;
    }
    platform::engine::Vector3 at;
    int reads = 0;
};

}  // namespace test_support
