#pragma once
// The home of the hungry dinosaurs: once every dinosaur is hungry it shows
// the sleeping dinosaur and announces a finished interaction (hints and
// outlines refresh); a feeding interaction wakes them ("DINO_READY"). It
// never levels up, and boosters reach neither it nor its states.

#include "level/interactables/buildings/SleepingWorkerBuilding.h"

namespace level {

class DinosaurHungryBuilding : public SleepingWorkerBuilding {
public:
    bool IsHungry() { return AllHungry(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void OnInteractionFinished(int multiplier) override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override { (void)settings; }
    bool IsInteractable() override;
    bool IsShowingHint() override;
    bool IsShowingOutline() override;

protected:
    void Tick() override;
    void SpawnFacade() override;

private:
    bool _isCheckHungry = true;
};

}  // namespace level
