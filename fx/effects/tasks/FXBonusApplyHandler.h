#pragma once
// The effect played where a bonus is applied: FXBonusApply reads the
// target's effect position once and plays the bonus-apply template there
// through the effect player, emitting for 2 s. The effect stays where it
// started even if the target moves on.
//
// Protocol: made with the level scene's context, which hands it its
// template (BonusApplyTemplate, bound for this handler only) and the level's
// effect player. Nothing in the level binds or calls it yet. Main thread only.

#include "platform/di/Inject.h"
#include "platform/engine/scene/Template.h"

namespace level {
class IFXSettingsProvider;
}

namespace fx {

class FXPlayer;

class FXBonusApplyHandler {
public:
    static constexpr float kTimeoutSeconds = 2.0f;

    struct BonusApplyTemplate {
        platform::engine::Template Value;
    };

    using Inject = platform::di::Inject<const BonusApplyTemplate&, FXPlayer&>;
    FXBonusApplyHandler(const BonusApplyTemplate& fxBonusApply, FXPlayer& fxPlayer)
        : _fxBonusApply(fxBonusApply.Value), _fxPlayer(fxPlayer) {}

    void FXBonusApply(level::IFXSettingsProvider& provider);

private:
    platform::engine::Template _fxBonusApply;
    FXPlayer& _fxPlayer;
};

}  // namespace fx
