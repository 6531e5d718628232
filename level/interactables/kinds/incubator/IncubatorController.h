#pragma once
// A many-tap object that cycles through its states and back to the first
// once per use, as often as the level's providers can supply its cost: the
// count of uses is taken when the level enters PreGameplay (what every
// interactable provides of the first state's cost types) and drops by one
// whenever any incubator of the level completes a cycle. A short timer moves
// it on from its TargetState by itself (Gameplay, not paused): in the first
// frame in which the frame times since it entered add up to Timeout.

#include "level/interactables/kinds/manytap/ManyTapController.h"
#include "platform/signals/SubscriptionToken.h"

namespace level {

class InteractableManager;

class IncubatorController : public ManyTapController {
public:
    using InjectBase = ManyTapController;

    // Designer.
    float Timeout = 1.55f;
    int TargetState = 1;

    void Construct(InteractableManager& interactableManager) { _interactableManager = &interactableManager; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void NextState() override;
    bool IsInteractable() override;
    bool IsShowingHint() override;
    bool IsShowingOutline() override;
    bool IsAviabilityIncubator() const { return _countRes > 0; }
    int GetCountRes() const { return _countRes; }

protected:
    void Tick() override;
    void OnDestroyed() override;

private:
    void CountResources();

    // The timeout armed on entering TargetState; the timer runs while it is above 0.
    float _timeout = 0;
    // Frame time summed since then, compared with _timeout: a float counted
    // down from it would step a frame late.
    double _elapsed = 0;
    InteractableManager* _interactableManager = nullptr;
    int _countRes = 0;
    platform::signals::SubscriptionToken _gameStateChanged;
    platform::signals::SubscriptionToken _reset;
};

}  // namespace level
