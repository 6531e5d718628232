#pragma once
// Held buttons (a worker must stand on them): one is pressed only when a
// return-steering puzzle that blocks a worker's way home needs it, and only
// with two workers of its type free; it stays held while busy, is let go
// (through the performer) after 30 s of game time, and is not pressed
// again until 60 s after it was first seen with a task.
//
// The blocker scan searches a path from each candidate's worker home; it
// only matters for held buttons that a steering puzzle lists, so it is
// skipped on steps with no held button or no such puzzle among the
// candidates.

#include "devtools/bot/BotPressedObjects.h"
#include "devtools/bot/IBotObjectFilter.h"
#include "platform/di/Inject.h"

#include <vector>

namespace level {
class ReturnSteeringStateController;
}

namespace devtools {

class ClampedButtonFilter final : public IBotObjectFilter {
public:
    static constexpr float kHoldSeconds = 30.0f;
    static constexpr float kForgetSeconds = 60.0f;
    static constexpr int kFreeWorkersToPress = 2;

    using Interfaces = platform::di::Interfaces<IBotObjectFilter>;
    using Inject = platform::di::Inject<>;

    int GetPriority() override { return Priority; }
    void Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) override;
    const BotPressedObjects& Pressed() const { return _pressed; }

    int Priority = 10000;

private:
    void ScanBlockers(platform::di::DiContainer& level, const std::vector<level::IInteractableTarget*>& candidates);

    BotPressedObjects _pressed;
    std::vector<level::ReturnSteeringStateController*> _blockers;
};

}  // namespace devtools
