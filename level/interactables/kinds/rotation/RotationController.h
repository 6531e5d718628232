#pragma once
// A ring of child interactables moved along a closed loop of Points each time
// one of its infinity buttons is pressed. Only the child that arrives at
// point 0 becomes usable (attached, tappable, its state re-initialised);
// every other child is detached and refuses taps. The first press brings the
// children from just before their key points onto them; each later press
// moves every child one step (points / children) on.
//
// Protocol: Initialize checks that Buttons and ChildrenControllers are not
// empty (a configuration error otherwise), subscribes Click to the buttons,
// places the children (InitializeInternal) and follows the game pause and
// state. A press while moves still run starts new moves from each child's
// key point and stops the earlier move of that child. The controller never
// changes its own state.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/buttons/IButton.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace app {
struct GameStateChangedSignal;
}

namespace level {

class InfinityButtonController;

class RotationController : public StateController {
public:
    // Designer.
    std::vector<InfinityButtonController*> Buttons;
    std::vector<StateController*> ChildrenControllers;
    float RadiusX = 1;
    float RadiusY = 1;
    platform::engine::Vector3 Offset;
    int PointsCount = 30;
    std::vector<platform::engine::Vector3> Points;
    platform::engine::Vector3 Position;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    bool IsAvailableBonus() override { return false; }

    virtual void InitializeInternal();
    virtual void OnGamePauseChanged(bool flag);
    virtual void Click(IButton& button);
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    // Points start+1 .. end, indices wrapped into the loop.
    std::vector<platform::engine::Vector3> GetPath(int startIndex, int endIndex) const;

    int GetStep() const { return _step; }
    // The child's current point index; -1 for an unknown child.
    int GetKeyPoint(const StateController* child) const;
    const std::vector<StateController*>& GetOrderedChildren() const { return ChildrenControllers; }

protected:
    void OnDestroyed() override;

    // How the two kinds differ: the start offset (a fraction of a step), the
    // first move, the later step and its time, when a child is activated.
    virtual int StartOffset() const { return _step / 2; }
    virtual float FirstPressTimeShare() const { return 0.5f; }
    virtual int LaterStep() const { return _step; }
    virtual float LaterTimeShare() const { return 1.0f; }
    // Every child becomes usable at the end of this press's moves.
    virtual bool UnlocksAllOnThisPress() const { return false; }
    virtual bool RecalculatesSubLevel() const { return true; }
    virtual void BeforePress() {}
    // Called for each child when its move of `duration` starts along `path`.
    virtual void OnChildMove(const std::vector<platform::engine::Vector3>& path, float duration) {
        (void)path;
        (void)duration;
    }

    void DetachChild(StateController& child);
    void ActivateChild(StateController& child);
    int Wrap(int index) const;
    float InteractionTime();
    // Replaces (and stops) the child's running move.
    void StartMove(StateController& child, std::vector<platform::engine::Vector3> path, float duration,
                   platform::tween::PathType type, std::function<void(StateController&)> onEnd);

    int _step = 0;
    bool _isFirstInteraction = true;
    std::map<const StateController*, platform::tween::Sequence> _sequence;
    std::map<const StateController*, int> _statePointDictionary;

private:
    platform::signals::SubscriptionToken _pauseChanged;
    platform::signals::SubscriptionToken _gameStateChanged;
};

}  // namespace level
