#pragma once
// Code locks: an item that already shows its lock's right symbol is never
// tapped. The locks are looked for among all of the level's interactables,
// not only the candidates.

#include "devtools/bot/IBotObjectFilter.h"
#include "platform/di/Inject.h"

#include <vector>

namespace level {
class CryptexState;
}

namespace devtools {

class CryptexFilter final : public IBotObjectFilter {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectFilter>;
    using Inject = platform::di::Inject<>;

    int GetPriority() override { return Priority; }
    void Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) override;

    int Priority = 10000;

private:
    std::vector<level::CryptexState*> _locks;
};

}  // namespace devtools
