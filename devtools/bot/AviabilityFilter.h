#pragma once
// Whether a tap is useful now, by the first of these that applies: off the
// shown sub-level: no; a tap drop, a many-tap state, a held button: yes; an
// animation after interaction: no; a drop-producing building that can be
// served: only without a task and while no worker is in it; a tap-shake
// object: when interactable without a task; otherwise it must be
// interactable, available and without an unfinished task, and then have
// its workers free (one for a several-worker object; none needed for a
// meta-resource state or a staircase; as many as the task needs for the
// rest).

#include "devtools/bot/IBotObjectFilter.h"
#include "platform/di/Inject.h"

namespace devtools {

class AviabilityFilter final : public IBotObjectFilter {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectFilter>;
    using Inject = platform::di::Inject<>;

    int GetPriority() override { return Priority; }
    void Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) override;

    int Priority = 0;
};

}  // namespace devtools
