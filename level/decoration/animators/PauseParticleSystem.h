#pragma once
// A particle system that pauses while the game is paused
// (GamePauseChangedSignal) and plays again afterwards; by default the
// object's own. Without a bus or a particle system it does nothing.

#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::engine {
class ParticleSystem;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class PauseParticleSystem : public platform::engine::Behaviour {
public:
    platform::engine::ParticleSystem* _particleSystem = nullptr;

    void Construct(platform::signals::SignalBus& signalBus) { _signalBus = &signalBus; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDestroy() override { _token.Reset(); }

private:
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::signals::SubscriptionToken _token;
};

}  // namespace level
