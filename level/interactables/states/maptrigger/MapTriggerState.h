#pragma once
// Opens hidden parts of the map. When the level leaves loading it hides its
// zones and the objects standing in them 50 units below their places (the
// objects also inactive); entering the state hops the trigger object to its
// exit point, raises and fades in the zones one after another, then brings
// the objects back one by one with the start effect. A second entry, or one
// before anything was hidden, shows nothing.
//
// Protocol: Init subscribes to the game-state and pause signals (once; Init
// may run again), destruction unsubscribes. Enter starts the routine on the
// state's own object; its tweens pause while the game is paused. A trigger
// without zones reveals its objects at once. An empty zone entry is logged
// with the scene path and skipped; empty object entries are allowed.

#include "level/interactables/states/base/BaseState.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <vector>

namespace app {
struct GamePauseChangedSignal;
struct GameStateChangedSignal;
}  // namespace app

namespace level {

class MapTriggerState : public BaseState {
public:
    // Designer.
    std::vector<platform::engine::SceneObject*> HiddenZones;
    std::vector<platform::engine::SceneObject*> ObjectsInHiddenZone;
    float ZoneShowTime = 2.0f;
    platform::engine::Transform* ExitPoint = nullptr;
    float DelayExit = 0.5f;
    float TimeExit = 0.5f;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Init() override;
    void Enter() override;
    void HideHiddenZones();

    bool IsHidden() const { return _isHidden; }
    bool IsShowing() const { return _showing; }

protected:
    void OnDestroy() override;

private:
    platform::routines::Routine ShowHiddenZones();
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnGamePauseChanged(const app::GamePauseChangedSignal& signal);
    void Subscribe(bool flag);
    void ReportEmptyZone(std::size_t index);

    std::vector<platform::tween::Sequence> _sequences;
    bool _isPaused = false;
    bool _isHidden = false;
    bool _subscribed = false;
    bool _showing = false;
};

}  // namespace level
