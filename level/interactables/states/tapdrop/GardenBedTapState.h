#pragma once
// The watering garden bed: two taps, each answered by a watering animation
// stretched to FloatParam0 seconds; a tap counts only while no watering
// runs and a farm truck is free (else it just hides the water sprite).
// After the second watering the interactable moves on; nothing is dropped.
//
// Protocol: Init notes the animation playing now and finds the truck tally;
// Enter restarts the count, plays that animation looped and listens to
// CheckFreeTruckSignal until Exit. Without a free truck the bed shows
// "gryadka_idle". A missing tally, animation name or skeleton is logged with
// the scene path; such a tap is not counted.

#include "level/interactables/states/tap/ResourceTapState.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>
#include <vector>

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class TruckCounterComponent;

class GardenBedTapState : public ResourceTapState {
public:
    // Designer: entries 0 and 1 are the two waterings.
    std::vector<std::string> AnimationNames;
    platform::engine::SpriteRenderer* _waterSprite = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Init() override;
    void Enter() override;
    void Exit() override;
    bool IsInteractable() override;
    void OnInteractionFinished(int multiplier) override;

    void CheckTruckState();

    int GetTapCount() const { return _tapCounter; }
    bool IsTapAllowed() const { return _allowedTap; }

protected:
    void OnDestroy() override;

private:
    bool IsTruckFree() const;
    void ShowWater(bool flag);
    // False (logged) when the skeleton cannot play it.
    bool Play(const std::string& animation, bool loop, float duration = -1.0f);
    void OnWateringComplete();

    std::string _initAnim;
    TruckCounterComponent* _truckCounter = nullptr;
    bool _allowedTap = false;
    int _tapCounter = 0;
    int _currentAnim = 0;
    float _latestNecessaryAnimationTime = 0.0f;
    bool _isWatering = false;
    platform::signals::SubscriptionToken _checkFreeTruck;
};

}  // namespace level
