#pragma once
// Leaves staircases alone for 15 s of real time after the shown sub-level
// changes (whatever the time scale), so the bot does not walk straight
// back up or down.

#include "devtools/bot/IBotObjectFilter.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "platform/di/Inject.h"

namespace devtools {

class StaircaseFilter final : public IBotObjectFilter {
public:
    static constexpr float kRestSeconds = 15.0f;

    using Interfaces = platform::di::Interfaces<IBotObjectFilter>;
    using Inject = platform::di::Inject<>;

    int GetPriority() override { return Priority; }
    void Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) override;

    int Priority = 10000;

private:
    level::ESubLevelType _lastSubLevel = level::ESubLevelType::Main;
    float _lastChangeRealTime = 0.0f;
};

}  // namespace devtools
