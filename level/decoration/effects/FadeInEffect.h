#pragma once
// A goal effect whose sprite (the first of the object or its children) is
// invisible from injection and fades in on PlayEffect after Delay seconds
// over Time seconds. With HideOnEnd, StopEffect stops the fade and hides it
// at once; without, the fade goes on.

#include "level/decoration/effects/GoalEffectMapEntity.h"
#include "platform/tween/Sequence.h"

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class FadeInEffect : public GoalEffectMapEntity {
public:
    using InjectBase = MapEntity;

    float Time = 1.0f;
    float Delay = 0.0f;
    bool HideOnEnd = false;

    void Construct();
    void PlayEffect() override;
    void StopEffect() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::SpriteRenderer* _spriteRenderer = nullptr;
    platform::tween::Sequence _sequence;
};

}  // namespace level
