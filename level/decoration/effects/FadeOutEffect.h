#pragma once
// A goal effect whose own sprite is fully visible from injection and fades
// out on PlayEffect after Delay seconds over Time seconds; nothing brings it
// back.

#include "level/decoration/effects/GoalEffectMapEntity.h"

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class FadeOutEffect : public GoalEffectMapEntity {
public:
    using InjectBase = MapEntity;

    float Time = 1.0f;
    float Delay = 0.0f;

    void Construct();
    void PlayEffect() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace level
