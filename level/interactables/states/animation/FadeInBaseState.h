#pragma once
// A state whose sprite appears when it is entered: after Delay it fades in,
// grows from StartScaleSize to EndScaleSize, or both one after the other,
// each over Time. Entering again starts over from the start scale and
// invisible. Replaces the base entry (no sound, path or bonus update); the
// controller shows the state's object. Without a sprite renderer it logs
// and shows nothing.

#include "core/text/EnumInfo.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/tween/Sequence.h"

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

enum class FadeInBaseStateStartActionVariants : int { Fade = 0, Scale = 1, All = 2 };

class FadeInBaseState : public BaseState {
public:
    // Designer.
    float Time = 1;
    float Delay = 0;
    platform::engine::Vector3 StartScaleSize{1, 1, 1};
    platform::engine::Vector3 EndScaleSize{1, 1, 1};
    platform::engine::SpriteRenderer* _spriteRenderer = nullptr;
    FadeInBaseStateStartActionVariants _startActionType = FadeInBaseStateStartActionVariants::Fade;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Enter() override;

private:
    platform::tween::Sequence _sequence;
};

}  // namespace level

CORE_ENUM_MEMBERS(level::FadeInBaseStateStartActionVariants, Fade, Scale, All)
