#pragma once
// One dust cloud under an object: the first particle system below it plays
// while the cloud is out of its pool.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"

namespace platform::engine {
class ParticleSystem;
}

namespace fx {

class FXDust : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXDust, platform::engine::Vector3> {
    protected:
        void OnDespawned(FXDust* item) override {
            item->Despawned();
            ComponentMemoryPool::OnDespawned(item);
        }
    };

    void Construct();
    void Reinitialize(platform::engine::Vector3 position);
    void Despawned();
    platform::engine::ParticleSystem* Particles() const { return _particleSystem; }

private:
    platform::engine::ParticleSystem* _particleSystem = nullptr;
};

}  // namespace fx
