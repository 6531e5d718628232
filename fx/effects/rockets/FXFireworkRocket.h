#pragma once
// One firework rocket of the fireworks strike. Launch places it above the
// interface camera's view straight over its target and, after its launch
// delay, it falls at the template's speed; when it reaches the height of the
// target's current state it fires FXFireworkRocketHitsTargetSignal and the
// hit sound (the manager then returns it). A bonus rocket stands still while
// the game is paused; a pre-level booster rocket flies on. On every pause
// change the animation stops or runs, the second child hides or shows, and
// a pause clears the trail. Main thread only.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>
#include <vector>

namespace app {
class GamePauseManager;
class InterfaceCamera;
}  // namespace app
namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}

namespace fx {

class AudioManager;

class FXFireworkRocket : public platform::engine::Behaviour {
public:
    static constexpr float INITIAL_Y = 10.0f;

    void Construct(platform::signals::SignalBus& signalBus, app::GamePauseManager* gamePauseManager,
                   AudioManager* audioManager, app::InterfaceCamera* interfaceCamera);
    // Without a target only the booster flag and the start height are set.
    void Launch(platform::engine::SceneObject* target, float launchTimeout, bool isPreLevelBooster);
    void ToggleAnimation(bool active);

    // The object the rocket was launched at (gone once destroyed).
    platform::engine::ObjectRef<platform::engine::SceneObject> Target;
    float LaunchTimeout() const { return _launchTimeout; }
    bool IsPreLevelBooster() const { return _isPreLevelBooster; }
    float TargetY() const { return _targetY; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ClearTrail();
    void GatherAnimations();

    platform::signals::SignalBus* _signalBus = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    AudioManager* _audioManager = nullptr;
    app::InterfaceCamera* _interfaceCamera = nullptr;
    platform::anim::SkeletonAnimation* _skeletonAnimation = nullptr;
    std::vector<std::string> _animations;
    float _launchTimeout = 0.0f;
    float _targetY = 0.0f;
    float _velocity = 20.0f;
    bool _launchSoundPlayed = false;
    bool _isPreLevelBooster = false;
    std::string LaunchSound;
    platform::signals::SubscriptionToken _pauseToken;
};

}  // namespace fx
