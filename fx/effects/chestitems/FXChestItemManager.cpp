/*
 * Plays chest rewards flying out of the chest. SpawnItem passes its arguments to the Spawn
 * coroutine, which calls Animate once per reward; Animate takes an item from the pool, starts its
 * flight and records it in _fxChestItems. On landing, the flight's completion step starts a wiggle
 * that the item itself holds. Reset walks that list to return the items, so a second SpawnItem
 * without a Reset adds to those already shown.
 */
#include "fx/effects/chestitems/FXChestItemManager.h"

#include "app/access/GameAccessManager.h"
#include "app/async/AsyncManager.h"
#include "core/text/EnumExtensions.h"
#include "fx/audio/AudioSignals.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

#include <string>

namespace fx {

using platform::engine::Vector3;
using core::ChestSetItemType;
namespace tween = platform::tween;

FXChestItemManager::FXChestItemManager(app::AsyncManager& asyncManager, FXChestItem::Pool& fxChestItemPool,
                                       platform::signals::SignalBus& signalBus,
                                       app::GameAccessManager* gameAccessManager)
    : _asyncManager(asyncManager),
      _fxChestItemPool(fxChestItemPool),
      _signalBus(signalBus),
      _gameAccessManager(gameAccessManager) {}

// The coroutine runs on another object's runner and uses this manager's members after each wait,
// so it must not resume once the manager is gone.
FXChestItemManager::~FXChestItemManager() { platform::routines::StopRoutine(_spawnRoutine); }

void FXChestItemManager::SpawnItem(Vector3 position, std::vector<meta::ChestSetItem> chestItems,
                                   std::vector<Vector3> slotPositions, std::function<void()> allItemsCompleteCallback,
                                   float scale, std::function<void(const meta::ChestSetItem&)> oneItemCompleteCallback) {
    // A call made while rewards are still appearing drops the earlier call's remaining items and
    // its all-done callback; items already spawned stay.
    platform::routines::StopRoutine(_spawnRoutine);
    // Spawn takes its parameters by value, so the lists and callbacks live in the coroutine's
    // frame across the waits, after this call has returned.
    _spawnRoutine = _asyncManager.StartRoutine(Spawn(position, std::move(chestItems), std::move(slotPositions),
                                                     std::move(allItemsCompleteCallback), scale,
                                                     std::move(oneItemCompleteCallback)));
}

void FXChestItemManager::Reset() {
    platform::routines::StopRoutine(_spawnRoutine);
    _spawnRoutine = {};
    // The list is emptied before the first Despawn, so the member no longer names items that are
    // on their way back to the pool.
    auto items = std::move(_fxChestItems);
    _fxChestItems.clear();
    for (auto& [ref, flight] : items) {
        // An item whose object is already gone reads as null and is skipped; a live one has its
        // tweens ended by the pool's OnDespawned.
        if (FXChestItem* item = ref.Get()) _fxChestItemPool.Despawn(item);
    }
}

std::vector<FXChestItem*> FXChestItemManager::GetCurrentItems() const {
    std::vector<FXChestItem*> items;
    for (const auto& [ref, flight] : _fxChestItems) {
        // Items whose objects are gone are left out, so the result can be shorter than the number
        // spawned.
        if (FXChestItem* item = ref.Get()) items.push_back(item);
    }
    return items;
}

FXChestItemManager::eChestItemCountType FXChestItemManager::CountTypeOf(const meta::ChestSetItem& item) const {
    // Without an access manager the energy mode is assumed. The mode matters only for LifeInfinity
    // and LifeRestore: LifeRestore gives Energy in that mode and Normal in another.
    const bool energy = _gameAccessManager == nullptr ||
                        _gameAccessManager->GetCurrentGameAccess() == app::EGameAccessType::Energy;
    switch (item.ItemType) {
        case ChestSetItemType::AccelerationBoosterInfinity:
        case ChestSetItemType::ProductionVanBoosterInfinity:
        case ChestSetItemType::SuperWorkerBoosterInfinity:
        case ChestSetItemType::QuickResourcesBoosterInfinity:
        case ChestSetItemType::FireworksStrikeBoosterInfinity:
            return eChestItemCountType::InfinityEnergy;
        case ChestSetItemType::LifeInfinity:
            return energy ? eChestItemCountType::InfinityEnergy : eChestItemCountType::Normal;
        case ChestSetItemType::LifeIncreaseMax:
            return eChestItemCountType::MaxEnergy;
        case ChestSetItemType::LifeRestore:
            return energy ? eChestItemCountType::Energy : eChestItemCountType::Normal;
        default:
            return eChestItemCountType::Normal;
    }
}

platform::routines::Routine FXChestItemManager::Spawn(
    Vector3 position, std::vector<meta::ChestSetItem> chestItems, std::vector<Vector3> slotPositions,
    std::function<void()> allItemsCompleteCallback, float scale,
    std::function<void(const meta::ChestSetItem&)> oneItemCompleteCallback) {
    co_await platform::routines::WaitForSeconds(0.5);
    const std::size_t count = chestItems.size();
    // With three slots, one item takes the middle slot and two items take the outer ones: the
    // index starts at 1 for a single item, and goes 0, 2 for a pair. Larger sets go 0, 1, 2 and
    // on.
    std::size_t slotIndex = count == 1 ? 1 : 0;
    const std::size_t step = count == 2 ? 2 : 1;
    for (std::size_t i = 0; i < count; ++i) {
        // Equal counts override that pattern: two items with two slots use 0 and 1, not 0 and 2.
        std::size_t target = count == slotPositions.size() ? i : slotIndex;
        Vector3 slot = position;
        // The clamp keeps the index inside the list: four items with three slots go to 0, 1, 2, 2.
        if (!slotPositions.empty()) slot = slotPositions[std::min(target, slotPositions.size() - 1)];
        Animate(position, slot, chestItems[i], scale, oneItemCompleteCallback);
        co_await platform::routines::NextFrame{};
        slotIndex += step;
        co_await platform::routines::WaitForSeconds(0.5);
    }
    // The loop has already waited 0.5 s after the last item, so the callback comes about 1 s after
    // the last start, which leaves the 0.5 s flight time to land. An empty reward list gets here
    // too.
    co_await platform::routines::WaitForSeconds(0.5);
    // Cleared before the callback, so that a callback which calls SpawnItem again keeps the new
    // handle it stores.
    _spawnRoutine = {};
    if (allItemsCompleteCallback) allItemsCompleteCallback();
}

void FXChestItemManager::Animate(Vector3 position, Vector3 slot, const meta::ChestSetItem& item, float scale,
                                 const std::function<void(const meta::ChestSetItem&)>& oneItemCompleteCallback) {
    _signalBus.TryFire(UIAudioPlaySignal{AudioUIHandler::EUIAudioClip::ChestAwardFlying});
    FXChestItem* chestItem = _fxChestItemPool.Spawn(
        position, std::string(core::EnumExtensions::GetChestItemIconName(item.ItemType)), item, CountTypeOf(item));
    platform::engine::Transform& transform = chestItem->transform();
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    tween::Sequence flight = tween::Tween::Sequence();
    flight.Append(tween::DOScale(transform, scale, 0.5f));
    // Inserted at time 0 so that moving and growing share the same 0.5 s; appended, the move would
    // start only after the growth.
    flight.Insert(0.0f, tween::DOPath(transform, {slot}, 0.5f, tween::PathType::Linear));
    flight.SetTarget(transform);
    platform::engine::ObjectRef<FXChestItem> ref(chestItem);
    // The completion step runs after this call has returned, so it captures its own copy of the
    // reward instead of the reference.
    const meta::ChestSetItem reward = item.Clone();
    flight.OnComplete([ref, reward, oneItemCompleteCallback] {
        FXChestItem* landed = ref.Get();
        if (landed == nullptr) return;
        platform::engine::Transform& at = landed->transform();
        tween::Sequence wiggle = tween::Tween::Sequence();
        wiggle.Append(tween::DOPunchRotation(at, {0.0f, 0.0f, -5.0f}, 0.8f, 10, 1.0f));
        wiggle.Append(tween::DOLocalRotate(at, {0.0f, 0.0f, 0.0f}, 0.1f));
        // One round lasts 2.4 s: 0.8 s of punch, 0.1 s back to zero rotation and this 1.5 s rest.
        // It loops without end, so the item must hold the sequence for Despawned to stop it.
        wiggle.AppendInterval(1.5f);
        wiggle.SetLoops(-1);
        wiggle.SetTarget(at);
        landed->HoldWiggle(wiggle);
        if (oneItemCompleteCallback) oneItemCompleteCallback(reward);
    });
    // The wiggle exists only after landing, so an empty sequence is handed over until then.
    chestItem->HoldTweens(flight, {});
    _fxChestItems.emplace_back(ref, flight);
}

}  // namespace fx
