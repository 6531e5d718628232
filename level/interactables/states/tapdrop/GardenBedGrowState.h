#pragma once
// The growing garden bed: it can be worked only while a farm truck is free
// (the interactable's truck tally). It turns untappable when none is free
// and tappable again once one is; when worked it hands over to state 1,
// the bed's tap state. Boosters do not touch it.
//
// Protocol: Init (instead of the base one) finds the tally on the
// interactable and listens to CheckFreeTruckSignal; Enter and each signal
// check the tally; Exit stops listening (a later entry listens again). No
// base entry or exit runs. A bed without a tally is logged with the scene
// path and stays untappable.

#include "level/interactables/states/base/BaseState.h"
#include "platform/signals/SubscriptionToken.h"

namespace level {

class TruckCounterComponent;

class GardenBedGrowState : public BaseState {
public:
    void Init() override;
    void Enter() override;
    void Exit() override;
    void OnInteractionFinished(int multiplier) override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override { (void)settings; }

    void CheckTruckState();

protected:
    void OnDestroy() override;

private:
    void Subscribe();

    TruckCounterComponent* _truckCounter = nullptr;
    platform::signals::SubscriptionToken _checkFreeTruck;
    bool _isSubscribed = false;
    // Interactable was cleared here for want of a truck, not by the designer or a controller.
    bool _isBlockedByTruck = false;
};

}  // namespace level
