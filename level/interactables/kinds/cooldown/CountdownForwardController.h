#pragma once
// What the cooldown and loop many-tap controllers share: their clock runs
// only in frames of Gameplay while the game is not paused and the object is
// active; the HUD's cooldown bar follows the current state; when little time
// is left the state jolts and its Special1 clip loops as a warning until the
// countdown ends or is interrupted.

#include "fx/audio/PlayableAudioRef.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/states/base/BaseState.h"

#include <memory>

namespace fx {
class AudioManager;
class PlayableAudio;
}  // namespace fx

namespace level {

class CountdownForwardController : public ForwardStateController {
public:
    using InjectBase = ForwardStateController;

    // Designer.
    bool JoltingOnLowTime = true;

    void Construct(fx::AudioManager* audioManager) { _audioManager = audioManager; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void StopPrecompleteAudio();
    bool IsWarningPlaying() const { return _precompleteAudio != nullptr; }
    float GetTimeLeft() const { return _time; }
    float GetMaxTimeOfCountdown() const { return _maxTime; }

protected:
    // Gameplay, not paused, the object active: the frames in which the clock runs.
    bool IsClockFrame() const;
    // The object stands on the shown sub-level and is active.
    bool IsOnShownSubLevel() const;
    // Jolts the current state (with JoltingOnLowTime) and starts the warning sound.
    void Warn();
    void StopJolting();
    BaseState* CurrentBaseState() const;
    void FireCooldownStart(float time, float maxTime);
    void FireCooldownStop();
    void OnDestroyed() override;

    fx::AudioManager* _audioManager = nullptr;
    fx::PlayableAudioRef _precompleteAudio;
    float _time = -1;
    float _maxTime = 0;
};

}  // namespace level
