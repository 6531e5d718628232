#pragma once
// A landing place of the reward fly-ins held by a home-screen counter: it
// registers the owner's world position and its shake when the owner is
// created and unregisters the type when it goes (a target never registered
// unregisters nothing).

#include "fx/effects/rewards/UIDisplayElementType.h"

#include <functional>
#include <memory>

namespace fx {
struct UIDisplayEffectParams;
}
namespace platform::engine {
struct Vector3;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

class FlyInTarget {
public:
    explicit FlyInTarget(fx::UIDisplayElementType type) : _type(type) {}
    ~FlyInTarget();
    FlyInTarget(const FlyInTarget&) = delete;
    FlyInTarget& operator=(const FlyInTarget&) = delete;

    void Register(platform::signals::SignalBus* signalBus, const platform::engine::Vector3& position,
                  std::function<void()> onComplete);
    void Unregister();

private:
    fx::UIDisplayElementType _type;
    platform::signals::SignalBus* _signalBus = nullptr;
    std::shared_ptr<fx::UIDisplayEffectParams> _params;
};

}  // namespace ui
