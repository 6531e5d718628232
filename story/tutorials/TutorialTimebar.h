#pragma once
// The highlight over the level timer of a TimeBar step, pooled: spawned at a
// position (its anchored position), hidden on despawn.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"

namespace story {

class TutorialTimebar : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<TutorialTimebar, platform::engine::Vector3> {
    protected:
        using Base = platform::di::ComponentMemoryPool<TutorialTimebar, platform::engine::Vector3>;
        void OnDespawned(TutorialTimebar* item) override {
            item->OnDespawned();
            Base::OnDespawned(item);
        }
    };

    void Reinitialize(platform::engine::Vector3 position);
    void OnDespawned();
};

}  // namespace story
