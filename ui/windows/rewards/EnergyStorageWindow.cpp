/*
 * Runs the energy storage page: one pooled row per stored pack, a count label, and messages that
 * depend on the stock and the player's level. Show starts a visit and builds the rows; storage
 * signals then either rebuild the list or only switch buttons, and Hide reports the visit to
 * analytics. The canvas group's interactable flag doubles as the record of whether the page is
 * showing. Signal subscriptions last from Construct to Dispose, so updates also arrive while the
 * page is hidden. Rows belong to the pool and must be handed back to it before the list is
 * cleared.
 */
#include "ui/windows/rewards/EnergyStorageWindow.h"

#include "analytics/core/EScreenType.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/access/GameAccessManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/community/IClansManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/rewards/IEnergyAds.h"
#include "ui/menu/tabs/TabsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace ui {

namespace {

// The three settings change together: with alpha alone at 0, an invisible group would still catch
// taps meant for what lies behind it.
void ShowGroup(platform::ui::CanvasGroup* group, bool shown) {
    if (group == nullptr) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace

void EnergyStorageWindow::Construct(TabsManager& tabsManager, meta::IEnergyStorageManager* energyStorageManager,
                                    platform::di::Lazy<EnergyStorageListItem::Pool> pool,
                                    app::GameAccessManager* gameAccessManager, meta::IEnergyManager* energyManager,
                                    platform::di::Lazy<EnergyStoragePromoItem::Pool> promoPool, IEnergyAds* adSystem,
                                    online::IClansManager* clansManager) {
    _tabsManager = &tabsManager;
    _energyStorageManager = energyStorageManager;
    _pool = std::move(pool);
    _gameAccessManager = gameAccessManager;
    _energyManager = energyManager;
    _promoPool = std::move(promoPool);
    _adSystem = adSystem;
    _clansManager = clansManager;
    // The page starts hidden. IsShowing reads the interactable flag, so a Hide before the first
    // Show returns without reporting a visit.
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
        _canvasGroup->SetAlpha(0.0f);
    }
    if (platform::ui::Button* button = _cancelButton.Get()) {
        _cancelClick = button->onClick().Add([this] {
            OnExitClick();
            if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
        });
    }
    // Each signal is subscribed to only when it is declared on the bus. The tokens are kept in
    // _subscriptions, because the callbacks capture this and have to end with Dispose.
    if (_signalBus != nullptr) {
        if (_signalBus->IsDeclared<meta::EnergyStorageUpdatedSignal>()) {
            _subscriptions.push_back(_signalBus->Subscribe<meta::EnergyStorageUpdatedSignal>(
                [this](const meta::EnergyStorageUpdatedSignal& signal) { OnEnergyStorageUpdated(signal); }));
        }
        if (_signalBus->IsDeclared<app::GameAccessTypeChangedSignal>()) {
            _subscriptions.push_back(_signalBus->Subscribe<app::GameAccessTypeChangedSignal>(
                [this](const app::GameAccessTypeChangedSignal& signal) { OnGameAccessChanged(signal); }));
        }
    }
    Localize();
}

void EnergyStorageWindow::Initialize() {
    TabWindow::Initialize();  // hears the language changes
    // Without an access manager the page behaves as in Energy mode and stays active. Later changes
    // come through OnGameAccessChanged.
    const bool energy =
        _gameAccessManager == nullptr || _gameAccessManager->GetCurrentGameAccess() == app::EGameAccessType::Energy;
    ApplyGameAccess(energy);
}

// The count label is left out because it holds only numbers, which DrawCount writes.
void EnergyStorageWindow::Localize() {
    if (_localizationSystem == nullptr) return;
    auto put = [this](const platform::engine::ObjectRef<platform::ui::Text>& label, const char* key) {
        if (platform::ui::Text* text = label.Get()) text->SetText(_localizationSystem->_(key));
    };
    put(_headerText, "ui.energystorage.header");
    put(_noEnergyText, "ui.energystorage.noenergy.empty");
    put(_noEnergyWindowTitle, "ui.energystorage.noenergy.title");
    put(_noEnergyWindowAskInClansText, "ui.energystorage.noenergy.ask");
}

// Deactivates the whole object, independently of the canvas group that Show and Hide switch. An
// access signal can arrive after the object is gone, hence the guard.
void EnergyStorageWindow::ApplyGameAccess(bool energy) {
    try {
        gameObject().SetActive(energy);
    } catch (const std::exception&) {
        // The page's object is already gone.
    }
}

void EnergyStorageWindow::OnGameAccessChanged(const app::GameAccessTypeChangedSignal& signal) {
    ApplyGameAccess(signal.NewType == app::EGameAccessType::Energy);
}

bool EnergyStorageWindow::IsShowing() const { return _canvasGroup != nullptr && _canvasGroup->interactable(); }

void EnergyStorageWindow::Show(std::vector<std::any>) {
    // The counter and the start time are reset together, so Hide reports this visit only; packs
    // taken while the page was hidden are dropped from the count.
    _sessionEnergyRestored = 0;
    _spentTime = platform::engine::Time::realtimeSinceStartup();
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->ScreenVisit(analytics::EScreenType::EnergyStorage);
    if (_canvasGroup != nullptr) {
        // A tween still running on the group is finished first; otherwise it could overwrite the
        // values set on the next line.
        platform::tween::Complete(_canvasGroup);
        ShowGroup(_canvasGroup, true);
    }
    platform::tween::Complete(&transform());
    // Without the services the page still appears, but its rows and messages stay as they were.
    if (!HasServices()) return;
    ShowGroup(_noEnergyMessage.Get(), !_energyStorageManager->HasEnergy());
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
    const int unlockLevel = _clansManager != nullptr ? _clansManager->GetUnlockLevel() : 0;
    // With an unlock level of 20, level 19 hides the button and level 20 shows it. A missing
    // profile counts as level 0 and a missing clans manager as unlock level 0, so with both absent
    // 0 >= 0 shows it.
    ShowGroup(_askEnergyInClansButton.Get(), level >= unlockLevel);
    Rebuild();
}

void EnergyStorageWindow::Hide() {
    // A page not shown has nothing to report.
    if (!IsShowing()) return;
    if (_gameAnalyticsGroup != nullptr) {
        // Seconds are rounded to the nearest whole number; in the default rounding mode ties go to
        // the even one, so 12.5 reports 12 and 13.5 reports 14.
        const float spent = platform::engine::Time::realtimeSinceStartup() - _spentTime;
        _gameAnalyticsGroup->ScreenSpentTime(analytics::EScreenType::EnergyStorage, static_cast<int>(std::nearbyint(spent)));
    }
    if (_canvasGroup != nullptr) {
        platform::tween::Complete(_canvasGroup);
        ShowGroup(_canvasGroup, false);
    }
    // Sent only when packs were taken during the visit. The counter is not cleared here: a second
    // Hide stops at the IsShowing check, and the next Show resets it.
    if (_sessionEnergyRestored > 0 && _gameAnalyticsGroup != nullptr) {
        save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
        _gameAnalyticsGroup->StorageLifeUsed(_sessionEnergyRestored, profile != nullptr ? profile->GetCurrentLevel() : 0);
    }
}

void EnergyStorageWindow::OnExitClick() {
    if (_tabsManager != nullptr) _tabsManager->Hide(*this);
}

void EnergyStorageWindow::OnOkClick() { OnExitClick(); }

// Each row has its own try block, so one failed return is logged and the remaining rows still go
// back. The list is cleared either way, which keeps a row from being returned twice.
void EnergyStorageWindow::DespawnRows() {
    for (EnergyStorageListItem* item : _energyStorageListItems) {
        try {
            _pool.Get().Despawn(item);
        } catch (const std::exception& error) {
            core::LogSystem::Warning(std::string("[EnergyStorageWindow] ") + error.what());
        }
    }
    _energyStorageListItems.clear();
}

// Needs the services, which both callers check first. The old rows go back before new ones are
// spawned, so the list ends up with exactly one row per stored pack, in storage order.
void EnergyStorageWindow::Rebuild() {
    DespawnRows();
    for (const meta::EnergyStorage& pack : _energyStorageManager->GetStoredEnergy()) {
        EnergyStorageListItem* item = _pool.Get().Spawn(pack);
        // A reused row may come back with its button switched off by SoftRebuild, so it is
        // switched on explicitly.
        item->Toggle(true);
        _energyStorageListItems.push_back(item);
    }
    DrawCount();
}

// Keeps the rows in place so that the one just pressed can finish its collapse; a full rebuild
// would despawn it midway. With rows A, B and C and only A and C still stored, B's button goes off
// and cannot be pressed again while it shrinks.
void EnergyStorageWindow::SoftRebuild() {
    const std::vector<meta::EnergyStorage> packs = _energyStorageManager->GetStoredEnergy();
    for (EnergyStorageListItem* item : _energyStorageListItems) {
        const bool stored = std::any_of(packs.begin(), packs.end(),
                                        [&](const meta::EnergyStorage& pack) { return pack.Id == item->GetLifeId(); });
        item->Toggle(stored);
    }
    DrawCount();
}

void EnergyStorageWindow::DrawCount() {
    platform::ui::Text* label = _countText.Get();
    if (label == nullptr) return;
    // Counted from the storage, not from the rows, because after a SoftRebuild the list still
    // holds rows whose packs are gone.
    const auto packs = static_cast<int>(_energyStorageManager->GetStoredEnergy().size());
    // Lives over the storage's ten packs, as the page has always read.
    label->SetText(std::to_string(_energyManager->EnergyPerGame() * packs) + "/10");
}

void EnergyStorageWindow::OnEnergyStorageUpdated(const meta::EnergyStorageUpdatedSignal& signal) {
    if (!HasServices()) return;
    // An added pack needs a new row, which only Rebuild creates. Every other status is treated as
    // a pack taken and adds to the visit's total.
    if (signal.ChangeStatus == meta::EChangeStatus::Added) {
        Rebuild();
        return;
    }
    // One game's lives per pack taken, whatever the pack held.
    _sessionEnergyRestored += _energyManager->EnergyPerGame();
    SoftRebuild();
}

// The flag makes repeated calls harmless: rows and the promo row are returned to their pools once.
void EnergyStorageWindow::Dispose() {
    if (_disposed) return;
    _disposed = true;
    TabWindow::Dispose();
    DespawnRows();
    if (_energyStoragePromoItem != nullptr) {
        try {
            _promoPool.Get().Despawn(_energyStoragePromoItem);
        } catch (const std::exception& error) {
            core::LogSystem::Warning(std::string("[EnergyStorageWindow] ") + error.what());
        }
        // Cleared even when the return failed, so the pointer is not used again.
        _energyStoragePromoItem = nullptr;
    }
    _subscriptions.clear();
}

// The cancel callback captures this, so it is released before the base class tears down.
void EnergyStorageWindow::OnDestroy() {
    _cancelClick.Reset();
    TabWindow::OnDestroy();
}

void EnergyStorageWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    TabWindow::DescribeFields(fields);
    fields.Field("_cancelButton", _cancelButton);
    fields.Field("_countText", _countText);
    fields.Field("_headerText", _headerText);
    fields.Field("_noEnergyText", _noEnergyText);
    fields.Field("_noEnergyWindowTitle", _noEnergyWindowTitle);
    fields.Field("_noEnergyWindowAskInClansText", _noEnergyWindowAskInClansText);
    fields.Field("_noEnergyMessage", _noEnergyMessage);
    fields.Field("_askEnergyInClansButton", _askEnergyInClansButton);
}

}  // namespace ui
