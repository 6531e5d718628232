/*
 * Spawns reward icons, flies them to a target and returns them to their pool. SpawnItem records
 * each icon in _aliveItems, and that list decides whether an icon may still be flown or returned.
 * The move and complete calls start a Fly routine, which launches icons one after another through
 * StartFlight and waits until a shared Progress has counted them all. A landing runs the
 * callbacks, returns the icon unless it was only moved, and counts it. ForceComplete cuts all of
 * this short on a game state change and at Dispose.
 */
#include "fx/effects/rewards/FXDroppableItemManager.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/random/UnitPoints.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"

#include <algorithm>
#include <utility>

namespace fx {

using platform::engine::Vector3;
namespace tween = platform::tween;

FXDroppableItemManager::FXDroppableItemManager(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager,
                                               FXDroppableItem::Pool& itemPool, ui::UIGlobalCanvas* uiGlobalCanvas)
    : _signalBus(signalBus), _asyncManager(asyncManager), _itemPool(itemPool), _uiGlobalCanvas(uiGlobalCanvas) {
    // The handlers capture this, so their tokens are kept in _tokens until Dispose clears them.
    // Display elements register themselves by signal, and one registered before this constructor
    // runs is not known here.
    _tokens.push_back(_signalBus.Subscribe<UIDisplayEffectRegisterSignal>(
        [this](const UIDisplayEffectRegisterSignal& signal) { OnRegister(signal); }));
    _tokens.push_back(_signalBus.Subscribe<UIDisplayEffectUnregisterSignal>(
        [this](const UIDisplayEffectUnregisterSignal& signal) { OnUnregister(signal); }));
    _tokens.push_back(
        _signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr&) { ForceComplete(); }));
}

FXDroppableItemManager::~FXDroppableItemManager() = default;

void FXDroppableItemManager::Dispose() {
    ForceComplete();
    _tokens.clear();
}

// A count of zero or less gives an empty list. The position is converted once, and all icons of
// the call start at that same point.
std::vector<FXDroppableItem*> FXDroppableItemManager::SpawnItem(Vector3 spawnPosition, int count,
                                                                const FXDroppableItem::Settings& droppableSettings,
                                                                bool screenSpace) {
    std::vector<FXDroppableItem*> items;
    if (count <= 0) return items;
    if (!screenSpace) spawnPosition = ToScreen(spawnPosition);
    items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        FXDroppableItem* item = _itemPool.Spawn(spawnPosition, droppableSettings);
        items.push_back(item);
        Alive alive;
        alive.item = item;
        // The key is the plain address, used only for comparing, so an entry can still be matched
        // after its object is gone; item tells whether the object still exists.
        alive.key = item;
        _aliveItems.push_back(std::move(alive));
    }
    return items;
}

// Moved icons stay in _aliveItems after landing, so they can be flown again, and they go back to
// the pool only through a completing flight or ForceComplete.
void FXDroppableItemManager::MoveItem(const std::vector<FXDroppableItem*>& items, Vector3 endPosition, ItemAction onBegin,
                                      ItemAction onComplete, Action onAllComplete, float scale, bool screenSpace) {
    Start(Fly(Style::Move, items, endPosition, std::move(onBegin), std::move(onComplete), std::move(onAllComplete),
              scale, screenSpace));
}

void FXDroppableItemManager::CompleteItem(const std::vector<FXDroppableItem*>& items, Vector3 endPosition,
                                          ItemAction onBegin, ItemAction onComplete, Action onAllComplete, float scale,
                                          bool screenSpace) {
    Start(DefaultItemComplete(items, endPosition, std::move(onBegin), std::move(onComplete), std::move(onAllComplete),
                              scale, screenSpace));
}

void FXDroppableItemManager::CompleteItem(const std::vector<FXDroppableItem*>& items,
                                          UIDisplayElementType displayElementType, ItemAction onBegin,
                                          ItemAction onComplete, Action onAllComplete, float scale) {
    std::shared_ptr<UIDisplayEffectParams> target;
    if (auto it = _uiDisplayEffectProviders.find(displayElementType); it != _uiDisplayEffectProviders.end()) {
        target = it->second;
    } else {
        core::LogSystem::Error("[FXDroppableItemManager] Unknown display element type " + ToString(displayElementType) +
                               ", complete to " + ToString(UIDisplayElementType::MainMenu));
        // If the main menu is not registered either, target stays null and the icons fly to a
        // default Vector3, so the caller's callbacks still run.
        if (auto menu = _uiDisplayEffectProviders.find(UIDisplayElementType::MainMenu);
            menu != _uiDisplayEffectProviders.end()) {
            target = menu->second;
        }
    }
    const Vector3 end = target ? target->Position : Vector3{};
    // The element's own OnComplete runs once per landed icon, before the caller's: three icons
    // make three calls. The captured pointer keeps the parameters alive if the element unregisters
    // during the flight, while the end position stays as read above.
    ItemAction landed = [target, onComplete = std::move(onComplete)](FXDroppableItem* item) {
        if (target && target->OnComplete) target->OnComplete();
        if (onComplete) onComplete(item);
    };
    Start(DefaultItemComplete(items, end, std::move(onBegin), std::move(landed), std::move(onAllComplete), scale, true));
}

// Returns the routine for the caller to run and does not pass it to Start, so its handle is not in
// _routines.
platform::routines::Routine FXDroppableItemManager::EventItemComplete(std::vector<FXDroppableItem*> items,
                                                                      Vector3 endPosition, ItemAction onBegin,
                                                                      ItemAction onComplete, Action onAllComplete,
                                                                      float scale, bool screenSpace) {
    return Fly(Style::Event, std::move(items), endPosition, std::move(onBegin), std::move(onComplete),
               std::move(onAllComplete), scale, screenSpace);
}

platform::routines::Routine FXDroppableItemManager::DefaultItemComplete(std::vector<FXDroppableItem*> items,
                                                                        Vector3 endPosition, ItemAction onBegin,
                                                                        ItemAction onComplete, Action onAllComplete,
                                                                        float scale, bool screenSpace) {
    return Fly(Style::Complete, std::move(items), endPosition, std::move(onBegin), std::move(onComplete),
               std::move(onAllComplete), scale, screenSpace);
}

void FXDroppableItemManager::Start(platform::routines::Routine routine) {
    if (_asyncManager == nullptr) {
        core::LogSystem::Error("[FXDroppableItemManager] no routine runner: the icons stay where they are");
        return;
    }
    // Ended routines are forgotten, so the list does not grow over the run.
    std::erase_if(_routines, [this](const platform::routines::RoutineHandle& handle) {
        return !_asyncManager->IsRunning(handle);
    });
    _routines.push_back(_asyncManager->StartRoutine(std::move(routine)));
}

// Items and callbacks are taken by value because the routine goes on after the call that made it
// has returned.
platform::routines::Routine FXDroppableItemManager::Fly(Style style, std::vector<FXDroppableItem*> items,
                                                        Vector3 endPosition, ItemAction onBegin, ItemAction onComplete,
                                                        Action onAllComplete, float scale, bool screenSpace) {
    if (!screenSpace) endPosition = ToScreen(endPosition);
    auto progress = std::make_shared<Progress>();
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsAlive(items[i])) {
            ++progress->finished;  // nothing will fly it: it must not hold the routine
            continue;
        }
        StartFlight(style, items[i], endPosition, scale, onBegin, onComplete, progress);
        // Up to ten icons leave 0.02 seconds apart. Larger groups wait briefly only after indexes
        // 0, 5, 10 and so on, so twelve icons leave as 1, 5, 5 and 1.
        if (count < 11) {
            co_await platform::routines::WaitForSeconds(0.02);
        } else if (i % 5 == 0) {
            co_await platform::routines::WaitForSeconds(0.001);
        }
    }
    const Progress* done = progress.get();
    // The plain pointer stays valid because the routine itself holds progress. An empty list meets
    // the condition at once, so onAllComplete runs for it too.
    co_await platform::routines::WaitUntil([done, count] { return done->finished >= count; });
    if (onAllComplete) onAllComplete();
    co_await platform::routines::NextFrame{};
}

void FXDroppableItemManager::StartFlight(Style style, FXDroppableItem* item, const Vector3& end, float scale,
                                         const ItemAction& onBegin, ItemAction onComplete,
                                         std::shared_ptr<Progress> progress) {
    Alive* alive = FindAlive(item);
    if (alive == nullptr) return;
    // An icon still in flight is taken over: its old flight is counted as finished in its own
    // Progress, so the older routine can end, but the old onComplete does not run.
    EndFlight(*alive);
    platform::engine::Transform& transform = item->transform();
    const Vector3 start = transform.position();
    const Vector3 middle = (start + end) * 0.5f;
    auto& random = platform::random::GlobalRandom::Get();
    const float r = random.Value();
    const Vector3 u = platform::random::InsideUnitSphere(random);

    if (onBegin) onBegin(item);
    // onBegin may have cleared the icons.
    alive = FindAlive(item);
    if (alive == nullptr) {
        ++progress->finished;
        return;
    }

    tween::Sequence sequence = tween::Tween::Sequence();
    switch (style) {
        case Style::Move: {
            // The path bends towards the corner below or above the target. From (0, 0) to (100,
            // 200) the middle is (50, 100) and the corner (100, 0), which gives (82.5, 55) plus a
            // random offset of up to 50 units. The flight takes 0.6 to 0.8 seconds.
            const Vector3 control = (middle + Vector3(end.x, start.y, 0.0f)) * 0.55f + u * 50.0f;
            sequence.Insert(0.0f, tween::DOScale(transform, scale, 0.2f));
            sequence.Insert(0.0f, tween::DOPath(transform, {control, end}, 0.6f + 0.2f * r, tween::PathType::CatmullRom, 10));
            break;
        }
        case Style::Complete: {
            // The control point stays near the middle, so the path is almost straight and the
            // random offset of up to 20 units spreads the icons.
            const Vector3 control = middle + Vector3(0.0f, 2.0f, 0.0f) + u * 20.0f;
            sequence.Insert(0.0f, tween::DOScale(transform, scale, 0.2f));
            sequence.Insert(0.0f, tween::DOPath(transform, {control, end}, 0.6f + 0.2f * r, tween::PathType::CatmullRom, 10));
            break;
        }
        case Style::Event: {
            // The icon first rises 100 units in 0.4 seconds, then flies for 0.6 seconds while
            // turning by 90 to 180 degrees. The control point uses the position before the rise:
            // from (0, 0) to (100, 200) it is (25, 150).
            const Vector3 control = (middle + Vector3(start.x, end.y, 0.0f)) * 0.5f;
            sequence.Insert(0.0f, tween::DOScale(transform, scale, 0.4f));
            sequence.Insert(0.0f, tween::DOMove(transform, start + Vector3(0.0f, 100.0f, 0.0f), 0.4f));
            sequence.Insert(0.4f, tween::DOPath(transform, {control, end}, 0.6f, tween::PathType::CatmullRom, 10));
            sequence.Insert(0.4f, tween::DOScale(transform, 1.0f, 0.6f));
            sequence.Insert(0.4f, tween::DORotate(transform, Vector3(0.0f, 0.0f, 90.0f + 90.0f * r), 0.6f));
            break;
        }
    }
    // Each flight gets its own number, by which its landing recognises that the entry still
    // belongs to it; 0 marks an icon at rest.
    const std::uint64_t serial = ++_flightSerial;
    alive->sequence = sequence;
    alive->serial = serial;
    alive->progress = progress;
    sequence.OnComplete([this, style, item, serial, onComplete = std::move(onComplete)] {
        Alive* landed = FindAlive(item);
        if (landed == nullptr || landed->serial != serial) return;  // ended or replaced meanwhile
        // The entry is put at rest before onComplete runs, so a callback that flies the icon again
        // or clears the icons cannot count this flight twice. The entry is not used after the
        // callback, which may have changed the list.
        std::shared_ptr<Progress> counted = std::move(landed->progress);
        landed->sequence = tween::Sequence();
        landed->serial = 0;
        if (onComplete) onComplete(item);
        if (style != Style::Move) {
            // Neither Despawned nor Reinitialize resets the rotation, so the turn is undone before
            // the icon goes back.
            if (style == Style::Event) item->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
            Return(item);
        }
        // Counting comes last, so onAllComplete runs only after the final icon's callback and
        // return.
        if (counted) ++counted->finished;
    });
}

// The result points into _aliveItems and holds only until that list changes. An entry whose object
// was destroyed gives null.
FXDroppableItemManager::Alive* FXDroppableItemManager::FindAlive(const FXDroppableItem* item) {
    for (Alive& alive : _aliveItems) {
        if (alive.key == item) return alive.item.Get() != nullptr ? &alive : nullptr;
    }
    return nullptr;
}

bool FXDroppableItemManager::IsAlive(const FXDroppableItem* item) const {
    return const_cast<FXDroppableItemManager*>(this)->FindAlive(item) != nullptr;
}

// Clearing the serial first makes the landing callback ignore this flight. The Progress still
// counts it, since the routine waiting on it would otherwise never end.
void FXDroppableItemManager::EndFlight(Alive& alive) {
    if (alive.serial == 0) return;
    alive.serial = 0;
    alive.sequence.Kill(false);
    alive.sequence = tween::Sequence();
    if (std::shared_ptr<Progress> progress = std::move(alive.progress)) ++progress->finished;
}

void FXDroppableItemManager::Return(FXDroppableItem* item) {
    auto it = std::find_if(_aliveItems.begin(), _aliveItems.end(), [item](const Alive& alive) { return alive.key == item; });
    // This happens when onComplete itself cleared the icons, and it prevents a second Despawn.
    if (it == _aliveItems.end()) return;  // already back in the pool
    Alive alive = std::move(*it);
    _aliveItems.erase(it);
    alive.sequence.Kill(false);
    if (FXDroppableItem* live = alive.item.Get()) _itemPool.Despawn(live);
}

// Routines are stopped first, so they launch no more icons and do not reach onAllComplete. The
// icons go back to the pool where they are, without their onComplete.
void FXDroppableItemManager::ForceComplete() {
    if (_asyncManager != nullptr) {
        for (const auto& handle : _routines) _asyncManager->StopRoutine(handle);
    }
    _routines.clear();
    // The entries move to a local list, so code reached from Despawn finds no icon alive. A
    // moved-from vector has no guaranteed content, hence the explicit clear.
    std::vector<Alive> alive = std::move(_aliveItems);
    _aliveItems.clear();
    for (Alive& entry : alive) {
        entry.sequence.Kill(false);
        if (FXDroppableItem* item = entry.item.Get()) _itemPool.Despawn(item);
    }
}

Vector3 FXDroppableItemManager::ToScreen(const Vector3& position) const {
    platform::engine::Camera* camera = _uiGlobalCanvas != nullptr ? _uiGlobalCanvas->GetCamera() : nullptr;
    // Without a canvas or camera the position is passed through unchanged.
    return camera != nullptr ? camera->WorldToScreenPoint(position) : position;
}

void FXDroppableItemManager::OnRegister(const UIDisplayEffectRegisterSignal& signal) {
    // A later registration of the same type replaces the earlier one.
    _uiDisplayEffectProviders[signal.Type] = signal.Params;
}

void FXDroppableItemManager::OnUnregister(const UIDisplayEffectUnregisterSignal& signal) {
    _uiDisplayEffectProviders.erase(signal.Type);
}

}  // namespace fx
