/*
 * Trims the bot's candidate list so that rune buttons are pressed in puzzle order. Filter first
 * collects the reachable puzzles and buttons among the candidates, then looks for the first puzzle
 * whose remaining buttons were all collected. If there is one, the other reachable buttons are
 * erased; if not, the buttons belonging to candidate puzzles are erased. The two member vectors
 * are scratch space, cleared at the start of each call, so nothing carries over between calls.
 */
#include "devtools/bot/WrongRuneButtonFilter.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/kinds/buttons/ButtonController.h"
#include "level/interactables/kinds/buttons/RuneStonesController.h"
#include "level/tasks/manager/TaskManager.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

namespace devtools {

using level::ButtonController;
using level::RuneStonesController;

void WrongRuneButtonFilter::Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) {
    _puzzles.clear();
    _reachable.clear();
    bool anyPuzzle = false;
    for (level::IInteractableTarget* candidate : candidates) {
        if (bot_casts::As<RuneStonesController>(candidate) != nullptr) anyPuzzle = true;
    }
    if (!anyPuzzle) return;  // nothing to keep in order
    // Without a task manager nothing counts as reachable, so the call ends in the last branch and
    // erases the buttons of the candidate puzzles.
    auto* tasks = level.TryResolve<level::TaskManager>();
    const auto reachable = [tasks](level::StateController& target) {
        return tasks != nullptr && tasks->CheckPathAvailable(target);
    };
    for (level::IInteractableTarget* candidate : candidates) {
        if (auto* puzzle = bot_casts::As<RuneStonesController>(candidate)) {
            // A puzzle without a current button has nothing to press next, so it can't be chosen
            // below.
            if (puzzle->GetCurrentButton() != nullptr && reachable(*puzzle)) _puzzles.push_back(puzzle);
        }
        if (auto* button = bot_casts::As<ButtonController>(candidate); button != nullptr && reachable(*button)) {
            _reachable.push_back(button);
        }
    }
    ButtonController* next = nullptr;
    for (RuneStonesController* puzzle : _puzzles) {
        const std::vector<ButtonController*> rest = puzzle->GetRestButtons();
        // Only buttons that are candidates themselves are in _reachable, so a remaining button
        // missing from the list also blocks its puzzle.
        const bool solvable = std::all_of(rest.begin(), rest.end(), [this](ButtonController* button) {
            return std::find(_reachable.begin(), _reachable.end(), button) != _reachable.end();
        });
        if (solvable) {
            next = puzzle->GetCurrentButton();
            break;
        }
    }
    if (next != nullptr) {
        // With A, B and C reachable and B next, A and C are erased. Unreachable buttons and
        // candidates that aren't buttons stay.
        std::erase_if(candidates, [this, next](level::IInteractableTarget* candidate) {
            auto* button = bot_casts::As<ButtonController>(candidate);
            return button != nullptr && button != next &&
                   std::find(_reachable.begin(), _reachable.end(), button) != _reachable.end();
        });
        return;
    }
    // No puzzle can be solved now: none of their buttons is pressed.
    _puzzles.clear();
    // The list is refilled without the reachability test, so that unreachable puzzles protect
    // their buttons too.
    for (level::IInteractableTarget* candidate : candidates) {
        if (auto* puzzle = bot_casts::As<RuneStonesController>(candidate)) _puzzles.push_back(puzzle);
    }
    std::erase_if(candidates, [this](level::IInteractableTarget* candidate) {
        auto* button = bot_casts::As<ButtonController>(candidate);
        if (button == nullptr) return false;
        for (RuneStonesController* puzzle : _puzzles) {
            if (std::find(puzzle->Buttons.begin(), puzzle->Buttons.end(), button) != puzzle->Buttons.end()) return true;
        }
        return false;
    });
}

}  // namespace devtools
