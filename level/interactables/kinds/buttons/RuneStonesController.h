#pragma once
// Rune-stone buttons that must be pressed in the order of Buttons: a right
// press keeps the stone down and plays "1", "3" or "5"; a wrong one plays
// "2" (after one right press) or "4", plays the error sound and returns every
// stone. When all are down the object leaves the walk graph, is drawn two
// layers lower and stops taking taps; its state index never changes.

#include "level/interactables/kinds/buttons/SteeringStateController.h"

#include <string>

namespace fx {
class AudioManager;
}
namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::engine {
class Collider2D;
}

namespace level {

class RuneStonesController : public SteeringStateController {
public:
    using InjectBase = StateController;

    void Construct(fx::AudioManager* audioManager);
    void Click(IButton& button) override;
    bool IsLastState() override { return _currentState == GetStatesCount() - 1; }
    platform::engine::Bounds GetBounds() override;

    // The button expected next; nullptr once all are pressed.
    ButtonController* GetCurrentButton() const;
    std::vector<ButtonController*> GetRestButtons() const;
    bool IsFinished() const { return _countPressedButton >= static_cast<int>(Buttons.size()); }
    void PlayAnimation(const std::string& name);
    const std::string& GetLastAnimation() const { return _lastAnimation; }

private:
    fx::AudioManager* _audioManager = nullptr;
    platform::engine::Collider2D* _collider2D = nullptr;
    IPathController* _pathController = nullptr;
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
    std::string _lastAnimation;
};

}  // namespace level
