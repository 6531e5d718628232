#pragma once
// Rune-stone puzzles press their buttons in order: while a reachable puzzle
// has all its remaining buttons reachable, only its next button may be
// tapped of all reachable buttons; with no such puzzle, no button of any
// puzzle among the candidates is.

#include "devtools/bot/IBotObjectFilter.h"
#include "platform/di/Inject.h"

#include <vector>

namespace level {
class ButtonController;
class RuneStonesController;
}  // namespace level

namespace devtools {

class WrongRuneButtonFilter final : public IBotObjectFilter {
public:
    using Interfaces = platform::di::Interfaces<IBotObjectFilter>;
    using Inject = platform::di::Inject<>;

    int GetPriority() override { return Priority; }
    void Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) override;

    int Priority = 1000;

private:
    std::vector<level::RuneStonesController*> _puzzles;
    std::vector<level::ButtonController*> _reachable;
};

}  // namespace devtools
