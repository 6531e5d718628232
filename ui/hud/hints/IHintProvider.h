#pragma once
// What a map object answers to the hint system: whether a hint bubble should
// show over it now, the notice that one was shown, and where each side's
// bubble stands.

#include "level/tasks/settings/SettingsEnums.h"
#include "platform/engine/transform/Vector3.h"

namespace ui {

class UIHint;

class IHintProvider {
public:
    virtual ~IHintProvider() = default;
    virtual bool IsShowingHint() = 0;
    virtual void OnHintShown(UIHint* hint) = 0;
    virtual platform::engine::Vector3 GetHintPosition(level::EHintPositionType side) = 0;
};

}  // namespace ui
