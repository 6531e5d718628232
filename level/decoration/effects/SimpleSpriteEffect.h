#pragma once
// A goal effect whose own sprite is hidden from injection, shown at once on
// PlayEffect and, with HideOnEnd, hidden at once on StopEffect (any tween on
// the sprite stopped first).

#include "level/decoration/effects/GoalEffectMapEntity.h"

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class SimpleSpriteEffect : public GoalEffectMapEntity {
public:
    using InjectBase = MapEntity;

    bool HideOnEnd = true;

    void Construct();
    void PlayEffect() override;
    void StopEffect() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace level
