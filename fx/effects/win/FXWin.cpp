/*
 * Collects leftover time, the stock and the goods of level objects, each in a routine that reports
 * through callbacks. The two resource routines send one pooled icon per unit through Fly, which
 * records it in _aliveItems; the record goes when Land receives the icon or when
 * CollectRestResources ends all flights at once. _skipAnimation stops a routine's loop at its next
 * unit, and each routine clears it on starting. Because the flag and the records are shared, the
 * routines have to run one at a time.
 */
#include "fx/effects/win/FXWin.h"

#include "core/logging/LogSystem.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/records/ResourceDescription.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/routines/Waits.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPausePanel.h"

#include <algorithm>
#include <utility>

namespace fx {

using level::ResourceStack;
using level::ResourceStacks;
using platform::engine::Vector3;
namespace tween = platform::tween;

namespace {
// Negative counts add nothing, in line with the launch loops, which send no icon for them: stacks
// of 3, -1 and 2 give 5.
int Units(const ResourceStacks& stacks) {
    int units = 0;
    for (const ResourceStack& stack : stacks) units += std::max(0, stack.ResourceCount);
    return units;
}

// A source of the level collection: a state controller with balance
// settings whose give list is not empty and holds no meta resource.
level::StateController* SourceOf(level::IInteractableTarget* target) {
    // The cast also turns a null target into null, so registry entries can be passed in unchecked.
    auto* controller = dynamic_cast<level::StateController*>(target);
    if (controller == nullptr) return nullptr;
    auto balance = controller->GetBalanceSettings();
    if (!balance || balance->Give.empty()) return nullptr;
    for (const ResourceStack& stack : balance->Give) {
        // One meta resource rules out the whole source, not just that entry.
        if (level::ResourceDescription::IsMetaResource(stack.ResourceType)) return nullptr;
    }
    return controller;
}
}  // namespace

FXWin::FXWin(ui::GamePlayPanel* gamePlayPanel, level::TimeManager* timeManager, level::ResourceManager* resourceManager,
             level::InteractableManager* interactableManager, FXDroppableResource::Pool& resourcePool)
    : _gamePlayPanel(gamePlayPanel),
      _timeManager(timeManager),
      _resourceManager(resourceManager),
      _interactableManager(interactableManager),
      _resourcePool(resourcePool) {}

FXWin::~FXWin() = default;

platform::routines::Routine FXWin::CollectTime(float animationDuration, int count, Action onItemCollect,
                                               Action onComplete) {
    _skipAnimation = false;
    // Read once, before the loop lowers it, so the pause stays the same for each step. With a
    // duration of 10 s and 40 left the pause is 0.25 s; a count of 20 then takes about 5 s, and
    // only a count of 40 fills the whole duration.
    const int rest = _timeManager != nullptr ? _timeManager->GetRestTime() : 0;
    // No time left: no pause to divide out.
    const double pause = rest > 0 ? static_cast<double>(animationDuration) / rest : 0.0;
    for (int i = 0;; ++i) {
        // Tested before any time is taken, so a count of zero or less completes at once, and a
        // skip leaves the remaining time for CollectRestTime.
        if (i >= count || _skipAnimation) {
            if (onComplete) onComplete();
            co_return;
        }
        if (_timeManager != nullptr) _timeManager->DecreaseTime(1.0f);
        if (_gamePlayPanel != nullptr && _gamePlayPanel->PausePanel() != nullptr) _gamePlayPanel->PausePanel()->DecreaseTime(1);
        if (onItemCollect) onItemCollect();
        co_await platform::routines::WaitForSeconds(pause);
    }
}

// Launches the icon of one unit and returns at once; the rest happens in the completion callback.
// The progress object is shared by all flights of one routine, so a landing can still be counted
// after that routine's frame is gone.
void FXWin::Fly(const Vector3& start, const ResourceStack& stack, const Vector3& end, float flight,
                const UnitsAction& onItemCollect, const std::shared_ptr<Progress>& progress) {
    FXDroppableResource* item = _resourcePool.Spawn(start, stack, FXDroppableResource::EType::Mixed);
    platform::engine::Transform& transform = item->transform();
    const float angle = platform::random::GlobalRandom::Get().Value() > 0.5f ? 90.0f : -90.0f;
    tween::Sequence sequence = tween::Tween::Sequence();
    sequence.Insert(0.0f, tween::DOPath(transform, {end}, flight, tween::PathType::CatmullRom, 10));
    sequence.Insert(0.0f, tween::DORotate(transform, Vector3(0.0f, 0.0f, angle), flight));
    // The raw pointer serves only as a key for Land, while the reference tells whether the icon
    // still lives. The sequence is kept so that CollectRestResources can kill it.
    _aliveItems.push_back({item, item, sequence});
    sequence.OnComplete([this, item, onItemCollect, progress, alive = std::weak_ptr<int>(_alive)] {
        // This test has to come first: once _alive is gone, this must not be touched, and Land
        // would do so.
        if (alive.expired()) return;
        if (onItemCollect) onItemCollect(1);
        Land(item);
        ++progress->landed;
    });
}

void FXWin::Land(FXDroppableResource* item) {
    auto it = std::find_if(_aliveItems.begin(), _aliveItems.end(), [item](const Alive& alive) { return alive.key == item; });
    // No record means the icon has already been given back, and it must not be despawned twice.
    if (it == _aliveItems.end()) return;
    // Copied out before the erase, which invalidates the iterator.
    platform::engine::ObjectRef<FXDroppableResource> ref = it->item;
    _aliveItems.erase(it);
    if (FXDroppableResource* live = ref.Get()) _resourcePool.Despawn(live);
}

// Works through the stock unit by unit: each one gets an icon, leaves the stock and is followed by
// a short pause. Reaching count completes at once, even with icons still in the air, whereas
// running out of stock first waits for them to land.
platform::routines::Routine FXWin::CollectResourcesFromUI(float animationDuration, int count, EndPosition getEndPosition,
                                                          UnitsAction onItemCollect, Action onComplete) {
    _skipAnimation = false;
    // Nothing asked for: nothing flies and the stock stays as it is.
    if (count <= 0 || _resourceManager == nullptr) {
        if (onComplete) onComplete();
        co_return;
    }
    // A local list, so the Pop calls below do not disturb the loops that walk it.
    const ResourceStacks stacks = _resourceManager->GetAllNoMetaResources();
    const int total = Units(stacks);
    // Shared out over the whole stock, not over count: 2 s for 10 units gives 0.2 s each, of which
    // 0.18 s is flight and 0.02 s the pause before the next launch. An empty stock would divide by
    // zero, hence the test.
    const float unit = total > 0 ? animationDuration / static_cast<float>(total) : 0.0f;
    auto progress = std::make_shared<Progress>();
    int n = 0;
    for (const ResourceStack& stack : stacks) {
        for (int k = 0; k < stack.ResourceCount; ++k) {
            // Seen only between launches, so a skip takes effect after the current pause. The rest
            // of the stock is then reported as one sum instead of unit by unit.
            if (_skipAnimation) {
                const int taken = CollectRestResources();
                if (onItemCollect) onItemCollect(taken);
                if (onComplete) onComplete();
                co_return;
            }
            ++n;
            Vector3 start;
            if (_gamePlayPanel != nullptr) {
                start = _gamePlayPanel->GetItemPosition(stack.ResourceType);
            } else {
                core::LogSystem::Error("[FXWin] MRE _gamePlayPanel == null");
            }
            // n was raised just before, so the first icon asks for end position 1, not 0.
            Fly(start, stack, getEndPosition(n), 0.9f * unit, onItemCollect, progress);
            _resourceManager->Pop(ResourceStacks{ResourceStack(1, stack.ResourceType)});
            co_await platform::routines::WaitForSeconds(0.1 * unit);
            if (n == count) {
                if (onComplete) onComplete();
                co_return;
            }
        }
    }
    // Also done once no icon flies any more (CollectRestResources ended them).
    const Progress* done = progress.get();
    const FXWin* self = this;
    // The plain pointer stays valid because this frame keeps its share of progress while it waits.
    // With an empty stock the condition holds at once.
    co_await platform::routines::WaitUntil([done, total, self] { return done->landed >= total || self->_aliveItems.empty(); });
    if (onComplete) onComplete();
}

// Works in two passes: the first gathers the sources and counts their units, so the pace is known
// before the first launch; the second flies each source's units and sends the source to its end
// state after its last launch.
platform::routines::Routine FXWin::CollectResourcesFromLevel(float animationDuration, EndPosition getEndPosition,
                                                             UnitsAction onItemCollect, Action onComplete) {
    _skipAnimation = false;
    std::vector<platform::engine::ObjectRef<level::StateController>> sources;
    int total = 0;
    if (_interactableManager != nullptr) {
        for (level::IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
            if (level::StateController* source = SourceOf(target)) {
                sources.emplace_back(source);
                total += Units(source->GetGiveResources());
            }
        }
    }
    const float unit = total > 0 ? animationDuration / static_cast<float>(total) : 0.0f;
    auto progress = std::make_shared<Progress>();
    int n = 0;
    for (const auto& ref : sources) {
        level::StateController* source = ref.Get();
        if (source == nullptr) continue;  // gone since: counted out below
        // Read again, because the pauses lie between the counting pass and this point and the list
        // may have changed. The earlier total only sets the pace, so a difference does not upset
        // the final wait.
        const ResourceStacks give = source->GetGiveResources();
        // Kept by value, so the remaining units can still fly if the source is destroyed during a
        // pause; that is also why the reference is asked again after the loop.
        const Vector3 start = source->transform().position();
        for (const ResourceStack& stack : give) {
            for (int k = 0; k < stack.ResourceCount; ++k) {
                if (_skipAnimation) {
                    const int taken = CollectRestResources();
                    if (onItemCollect) onItemCollect(taken);
                    if (onComplete) onComplete();
                    co_return;
                }
                ++n;
                Fly(start, stack, getEndPosition(n), 0.9f * unit, onItemCollect, progress);
                co_await platform::routines::WaitForSeconds(0.1 * unit);
            }
        }
        if (level::StateController* still = ref.Get()) still->ToEndState();
    }
    // Only the units that flew are waited for.
    const Progress* done = progress.get();
    const int flown = n;
    const FXWin* self = this;
    co_await platform::routines::WaitUntil([done, flown, self] { return done->landed >= flown || self->_aliveItems.empty(); });
    if (onComplete) onComplete();
}

int FXWin::CollectRestTime() {
    // Read before the time is lowered, so the time manager, the pause panel and the caller all get
    // the same amount. It is 0 without a time manager.
    const int rest = _timeManager != nullptr ? _timeManager->GetRestTime() : 0;
    if (_timeManager != nullptr) _timeManager->DecreaseTime(static_cast<float>(rest));
    if (_gamePlayPanel != nullptr && _gamePlayPanel->PausePanel() != nullptr) _gamePlayPanel->PausePanel()->DecreaseTime(rest);
    return rest;
}

int FXWin::CollectRestResources() {
    // The records are moved out before any sequence is killed, so a Land call made meanwhile finds
    // nothing and cannot despawn an icon twice. The emptied list also releases a routine that
    // waits for the last landings.
    std::vector<Alive> flying = std::move(_aliveItems);
    _aliveItems.clear();
    for (Alive& alive : flying) {
        alive.sequence.Kill(false);
        if (FXDroppableResource* item = alive.item.Get()) _resourcePool.Despawn(item);
    }
    if (_resourceManager == nullptr) return 0;
    ResourceStacks taken;
    int sum = 0;
    for (const ResourceStack& stack : _resourceManager->GetStack()) {
        if (level::ResourceDescription::IsMetaResource(stack.ResourceType) || stack.ResourceCount <= 0) continue;
        taken.push_back(stack);
        sum += stack.ResourceCount;
    }
    // Popped in one call after the loop, so the stock is not changed while it is walked. Stacks of
    // 4, 0 and 3 without meta resources give one Pop of two stacks and a sum of 7.
    if (!taken.empty()) _resourceManager->Pop(taken);
    return sum;
}

}  // namespace fx
