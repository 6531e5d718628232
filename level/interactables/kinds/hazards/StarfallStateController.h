#pragma once
// A star that waits a random time in its first state, then flies along its
// designer path (with a random offset per point); caught in flight it
// shrinks, drops a collectible resource and steps on; not caught it returns
// to its start and waits again. Random numbers come from the injectable
// global source.
//
// Protocol: Initialize takes the start position, offsets the path by it
// (once), and follows the game pause (a token, ended with the object): a
// pause freezes the flight, and the wait runs only in Gameplay while not
// paused.

#include "level/interactables/controller/StateController.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace platform::di {
class DiContainer;
}

namespace level {

class StarfallStateController : public StateController {
public:
    using InjectBase = StateController;

    struct PointTrigger {
        int PointIndex = 0;
        platform::engine::SceneObject* anim = nullptr;
    };

    // Designer.
    float Duration = 5;
    float TimeoutBiasFrom = 1;
    float TimeoutBiasTo = 3;
    float PathBiasFrom = 0;
    float PathBiasTo = 1;
    std::vector<platform::engine::Vector3> Path;
    std::vector<PointTrigger> TriggerPoints;
    std::vector<AdditionalResourceDropSettingsWeighed> ResourceDropSettings;

    void Construct(platform::di::DiContainer& container) { _container = &container; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void OnInteractionFinished(int multiplier) override;

    float GetTimeout();
    static std::vector<platform::engine::SceneObject*> GetChildren(platform::engine::Transform& parent);
    // The weighted choice among ResourceDropSettings; nullptr without settings.
    const AdditionalResourceDropSettingsWeighed* ChooseDropSettings() const;
    void DropResource();
    void Restart();

    bool IsMoving() const { return _isMoving; }
    bool IsInteracted() const { return _isInteracted; }
    float GetWaitLeft() const { return _timeout; }
    const std::vector<platform::engine::Vector3>& GetFlightPath() const { return _path; }

protected:
    void Tick() override;
    void OnDestroyed() override;

private:
    void StartFlight();
    void CheckTriggerPoints();
    void ShowOnly(platform::engine::SceneObject* shown);

    platform::di::DiContainer* _container = nullptr;
    float _timeout = 0;
    platform::engine::Vector3 _defaultPosition;
    std::vector<platform::engine::Vector3> _path;
    platform::tween::Sequence _sequence;
    platform::tween::Tween _shrink;
    bool _isMoving = false;
    bool _isInteracted = false;
    bool _isContainsAfterState = false;
    std::vector<platform::engine::SceneObject*> _animations;
    platform::signals::SubscriptionToken _pauseChanged;
};

}  // namespace level
