/*
 * Keeps a list of pooled slots in step with the bonus manager. SpawnItems fills the list,
 * OnItemUpdate walks it, and UpdateItemState turns the condition of a bonus into the state of its
 * slot. FindItem searches the same list by type, for lookups as well as for the duplicate test
 * while spawning. Construct must come before Initialize, because the bus and the pool are set
 * there; after that, signals drive the panel until its subscription tokens are cleared.
 */
#include "ui/hud/panels/BonusPanel.h"

#include "ui/hud/panels/HudEase.h"

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "meta/economy/bonuses/BonusAviabilityHandler.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "ui/hud/panels/BonusPanelSignals.h"

namespace ui {

void BonusPanel::Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                           meta::IBonusManager* bonusManager, level::LevelSettingsManager* levelSettingsManager,
                           meta::BonusAviabilityHandler* bonusAviabilityHandler,
                           platform::di::Lazy<BonusPanelItem::Pool> bonusPanelItemPool, save::ISaveManager* saveManager) {
    _signalBus = &signalBus;
    _logSystem = logSystem;
    _bonusManager = bonusManager;
    _levelSettingsManager = levelSettingsManager;
    _bonusAviabilityHandler = bonusAviabilityHandler;
    _bonusPanelItemPool = bonusPanelItemPool;
    _saveManager = saveManager;
    _itemsList.clear();
}

template <class TSignal, class F>
void BonusPanel::Listen(F&& listener) {
    if (_signalBus == nullptr || !_signalBus->IsDeclared<TSignal>()) return;
    // The listeners capture this panel, so their tokens are kept with it and Unsubscribe ends them
    // all by clearing the vector.
    _subscriptions->push_back(_signalBus->Subscribe<TSignal>(std::forward<F>(listener)));
}

void BonusPanel::Initialize() {
    _slide.Record(gameObject(), HudSlideDirection::Left);
    if (_levelSettingsManager != nullptr && _levelSettingsManager->IsInitialized()) SpawnItems();
    Listen<app::GameStateStartChangeSignalPtr>([this](const app::GameStateStartChangeSignalPtr& signal) {
        // The signal travels as a pointer and may be null, which is ignored. OnLevelLeft ends by
        // dropping all subscriptions, this one included.
        if (signal == nullptr) return;
        if (signal->NewGameState == save::GameState::Menu || signal->NewGameState == save::GameState::LevelLoading) {
            OnLevelLeft();
        }
    });
    Listen<level::LevelSettingsInitializedSignal>([this](const level::LevelSettingsInitializedSignal&) { SpawnItems(); });
    // Changes visibility only. A hidden slot stays in the list and its state is still refreshed; a
    // type without a slot is ignored.
    Listen<ToggleBonusSlotSignal>([this](const ToggleBonusSlotSignal& signal) {
        if (BonusPanelItem* item = FindItem(signal.BonusType)) item->SetVisible(signal.Enabled);
    });
    // The generic parameter lets one listener serve signals of different types. Their content is
    // not read, since the states are worked out afresh from the bonuses.
    auto update = [this](const auto&) { OnItemUpdate(); };
    Listen<meta::BonusStateChangedSignal>(update);
    Listen<meta::UpdateBonusSignal>(update);
    Listen<meta::BonusCountChangedSignal>(update);
    Listen<level::ResourceChangedSignal>(update);
    Listen<level::PathChangedSignal>(update);
    Listen<app::GameStateChangedSignalPtr>(update);
    Listen<BonusPanelUpdateSignal>(update);
    Listen<save::SaveReloadSignal>([this](const save::SaveReloadSignal&) {
        // Despawning must come first: SpawnItems skips a bonus that already has a slot, so without
        // it nothing would be rebuilt.
        DespawnAll();
        SpawnItems();
    });
}

void BonusPanel::Dispose() {
    // Running this twice, through Dispose and then OnDestroy, does no harm: the second pass finds
    // no slots and no tokens.
    DespawnAll();
    Unsubscribe();
}

void BonusPanel::OnDestroy() { Dispose(); }

void BonusPanel::Unsubscribe() { _subscriptions->clear(); }

void BonusPanel::DespawnAll() {
    // The list is emptied before the pool is called, so a refresh that arrives during despawning
    // finds no slots to touch.
    auto items = std::move(_itemsList);
    _itemsList.clear();
    for (BonusPanelItem* item : items) _bonusPanelItemPool->Despawn(item);
}

void BonusPanel::OnLevelLeft() {
    if (_signalBus != nullptr && _signalBus->IsDeclared<meta::StopBonusSignal>()) {
        // A copy: a bonus that stops may refresh the slots.
        const std::vector<BonusPanelItem*> items = _itemsList;
        // Every slot's bonus is told to stop, running or not. This has to happen before
        // DespawnAll, because a despawned slot drops its bonus and the type could no longer be
        // read.
        for (BonusPanelItem* item : items) {
            if (item->Bonus() != nullptr) _signalBus->Fire(meta::StopBonusSignal{item->Bonus()->Settings().Type});
        }
    }
    DespawnAll();
    Unsubscribe();
}

void BonusPanel::SpawnItems() {
    if (_bonusManager == nullptr) return;
    // Without initialized settings the level counts as 0, so a bonus with a higher unlock level
    // gets no slot unless this is an event level.
    const int level = _levelSettingsManager != nullptr && _levelSettingsManager->IsInitialized()
                          ? _levelSettingsManager->GetCurrentLevel()
                          : 0;
    save::ISaveStorage* storage = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const save::ELevelType levelType = storage != nullptr ? storage->GetTypeLevel() : save::ELevelType::Current;
    const bool eventLevel = levelType == save::ELevelType::Strike5 || levelType == save::ELevelType::Halloween;
    for (meta::IBonus* bonus : _bonusManager->GetBonuses()) {
        const int unlockLevel = bonus->BalanceSettings().UnlockLevel;
        // For an unlock level of 8, level 7 gives no slot, level 8 a hidden one and level 9 a
        // visible one. On the two event level types, level 7 gives a slot too.
        if (level < unlockLevel && !eventLevel) continue;
        // The settings may arrive after Initialize built the slots: one slot per bonus.
        if (FindItem(bonus->Settings().Type) != nullptr) continue;
        // Reinitialize makes a slot visible, so hiding it has to wait until after the spawn.
        BonusPanelItem* item = _bonusPanelItemPool->Spawn(&gameObject(), bonus);
        UpdateItemState(*item);
        // The level that introduces a bonus starts without its slot; its script reveals it.
        if (level == unlockLevel) item->SetVisible(false);
        _itemsList.push_back(item);
    }
}

void BonusPanel::UpdateItemState(BonusPanelItem& item) {
    meta::IBonus* bonus = item.Bonus();
    if (bonus == nullptr) return;
    // Activity is tested first and outranks level and stock: a running bonus shows as Active even
    // when its count has dropped to 0.
    if (bonus->IsActive()) {
        item.SetState(BonusPanelItemState::Active);
        return;
    }
    save::ISaveStorage* storage = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // This level comes from the active save storage, not from the level settings that SpawnItems
    // uses; without a storage it is 0.
    const int currentLevel = storage != nullptr ? storage->GetCurrentLevel() : 0;
    const core::BonusType type = bonus->Settings().Type;
    const bool available = _bonusAviabilityHandler != nullptr && _bonusAviabilityHandler->IsAviabilityBonus(type);
    // With unlock level 3, saved level 5 and the bonus available, a count of 2 gives Ready and a
    // count of 0 gives Empty. A missing availability handler counts as unavailable and leads to
    // Locked.
    if (currentLevel >= bonus->BalanceSettings().UnlockLevel && available) {
        item.SetState(bonus->Settings().CountBonus < 1 ? BonusPanelItemState::Empty : BonusPanelItemState::Ready);
        return;
    }
    item.SetState(BonusPanelItemState::Locked);
}

void BonusPanel::OnItemUpdate() {
    for (BonusPanelItem* item : _itemsList) UpdateItemState(*item);
}

// Silent on a miss, because a miss is normal while spawning; GetItem adds the log line for outside
// callers. Slots without a bonus are passed over.
BonusPanelItem* BonusPanel::FindItem(core::BonusType type) const {
    for (BonusPanelItem* item : _itemsList) {
        if (item->Bonus() != nullptr && item->Bonus()->Settings().Type == type) return item;
    }
    return nullptr;
}

BonusPanelItem* BonusPanel::GetItem(core::BonusType type) const {
    BonusPanelItem* item = FindItem(type);
    if (item == nullptr && _logSystem != nullptr) {
        _logSystem->LogDebug("[BonusPanel] Requested Bonus " + core::EnumToString(type) + " not found");
    }
    return item;
}

void BonusPanel::SetVisibility(bool visible, bool animated) {
    // Duration and ease are read at each call, so a changed value applies from the next slide on.
    _slide.SetVisibility(visible, animated, _visibilityChangeDuration, _visibilityChangeEase);
}

void BonusPanel::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_visibilityChangeDuration", _visibilityChangeDuration);
    fields.Field("_visibilityChangeEase", _visibilityChangeEase);
}

}  // namespace ui
