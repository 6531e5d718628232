#pragma once
// The level's lights, as the map objects ask them: a point is lit when no
// light is registered, or when it lies strictly inside one of them (a light
// is a centre and a squared radius). Stand-in until the effects subsystem
// owns the night light: lights are registered by code; every change fires
// LightSystemUpdated on the bus it was given, when that bus declares it.

#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

#include <vector>

namespace fx {

// Level-wide: the set of lights changed.
struct LightSystemUpdated {};

class LightSystem {
public:
    struct Light {
        float X = 0;
        float Y = 0;
        float SqrRadius = 0;
    };

    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    LightSystem() = default;
    explicit LightSystem(platform::signals::SignalBus& signalBus) : _signalBus(&signalBus) {}

    bool IsPointLighted(float x, float y) const {
        if (_lights.empty()) return true;
        for (const Light& light : _lights) {
            const float dx = x - light.X;
            const float dy = y - light.Y;
            if (dx * dx + dy * dy < light.SqrRadius) return true;
        }
        return false;
    }

    void SetLights(std::vector<Light> lights) {
        _lights = std::move(lights);
        if (_signalBus != nullptr) _signalBus->TryFire(LightSystemUpdated{});
    }
    const std::vector<Light>& GetLights() const { return _lights; }

private:
    platform::signals::SignalBus* _signalBus = nullptr;
    std::vector<Light> _lights;
};

}  // namespace fx
