#pragma once
// The ring around a tutorial target: a dotted ring when spawned, turned
// solid once by NextState (a press that missed the target). Pooled: the
// pool's spawn places and scales it (Reinitialize), its despawn hides it.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>

namespace platform::anim {
class SkeletonGraphic;
}

namespace story {

class TutorialStroke : public platform::engine::Behaviour {
public:
    enum class EState : std::int32_t { None = 0, Dotted = 1, Solid = 2 };

    class Pool : public platform::di::ComponentMemoryPool<TutorialStroke, platform::engine::Vector3,
                                                          platform::engine::Vector3> {
    protected:
        using Base = platform::di::ComponentMemoryPool<TutorialStroke, platform::engine::Vector3, platform::engine::Vector3>;
        void OnDespawned(TutorialStroke* item) override {
            item->OnDespawned();
            Base::OnDespawned(item);
        }
    };

    void Construct();
    void Reinitialize(platform::engine::Vector3 position, platform::engine::Vector3 scale);
    void NextState();
    void OnDespawned();
    EState State() const { return _state; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    void Restart(platform::anim::SkeletonGraphic* graphic);

    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> Solid;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> Dotted;
    EState _state = EState::None;
};

}  // namespace story
