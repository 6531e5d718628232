/*
 * Drives the lives popup: it picks which contents are visible, refills lives by purchase, free
 * offer or ad, and keeps the list of stored packs in step with the storage. OnShowBegin sets up
 * the visit, including whether the refill is free, and OnRestoreClick relies on that decision
 * later. The list is rebuilt through AddRows, which stops the running routine, empties _listItems
 * and starts RowsRoutine to fill it again. Storage signals either rebuild the list or blank a
 * single row and add its lives to _restoredCount, which OnHideComplete reports.
 */
#include "ui/windows/rewards/LifeStorageWindow.h"

#include "analytics/core/EScreenType.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "meta/economy/wallet/IEnergyMarket.h"
#include "meta/store/AdSignal.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/AdFailure.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/IEnergyAds.h"
#include "ui/menu/clans/MainMenuWindow.h"
#include "ui/windows/tabs/WindowTabsController.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace ui {

namespace {

// The tab index at which OnMainTabClick fills the list; on another tab the rows are just removed.
constexpr int kStorageTab = 1;

}  // namespace

LifeStorageWindow::LifeStorageWindow() { _isBlurOnShow = true; }

void LifeStorageWindow::Construct(MenuWindowManager& menuWindowManager, app::AsyncManager* asyncManager,
                                  meta::IEnergyManager* energyManager, meta::IEnergyStorageManager* energyStorageManager,
                                  IEnergyAds* adSystem, meta::IEnergyMarket* energyMarket,
                                  platform::di::Lazy<LifeStorageListItem::Pool> pool,
                                  IPremiumMarketOpener* premiumMarketOpener) {
    _menu = &menuWindowManager;
    _asyncManager = asyncManager;
    _energyManager = energyManager;
    _energyStorageManager = energyStorageManager;
    _adSystem = adSystem;
    _energyMarket = energyMarket;
    _pool = std::move(pool);
    _premiumMarketOpener = premiumMarketOpener;
    menuWindowManager.RegisterWindow(*this);
    // The tabs are required, so a window without them fails at construction; the loading bar below
    // is optional.
    if (_windowTabsController.Get() == nullptr) throw std::runtime_error("[LifeStorageWindow] WindowTabController missing!");
    if (auto* bar = _loading.Get()) {
        auto position = bar->transform().localPosition();
        // The bar rests one height below its authored place, and RowsRoutine raises it by the same
        // height. Authored at y 0 with height 40, it rests at -40 and is shown at 0.
        position.y -= bar->rect().height;
        bar->transform().SetLocalPosition(position);
        _loadingBarDefaultLocalPosition = position;
        bar->gameObject().SetActive(false);
    }
}

void LifeStorageWindow::Initialize() {
    BaseWindow::Initialize();
    if (auto* tabs = _windowTabsController.Get()) {
        tabs->Initialize();
        // The callbacks here capture this, so their tokens are kept for Dispose to drop.
        _listeners.push_back(tabs->onTabClick().Add([this] { OnMainTabClick(); }));
    }
    if (auto* button = _restoreButton.Get()) _listeners.push_back(button->onClick().Add([this] { OnRestoreClick(); }));
    if (auto* button = _adRestoreButton.Get()) _listeners.push_back(button->onClick().Add([this] { OnAdRestoreClick(); }));
    if (auto* button = _helpButton.Get()) _listeners.push_back(button->onClick().Add([this] { OnHelpClick(); }));
    _storageUpdated = _signalBus->Subscribe<meta::EnergyStorageUpdatedSignal>(
        [this](const meta::EnergyStorageUpdatedSignal& signal) { OnEnergyStorageUpdated(signal); });
}

void LifeStorageWindow::Dispose() {
    BaseWindow::Dispose();
    _listeners.clear();
    _storageUpdated = {};
    // The routine is stopped before the handle is cleared, since an empty handle no longer tells
    // the runner which routine is meant.
    if (!_rowsRoutine.IsEmpty() && _asyncManager != nullptr) _asyncManager->StopRoutine(_rowsRoutine);
    _rowsRoutine = {};
}

// Sets two independent pairs: restoring or restored by whether lives are full, and stored or empty
// by whether the storage holds anything. Within a pair exactly one side is switched on. Both
// managers are dereferenced untested, so callers check HasServices first.
void LifeStorageWindow::SwitchContents() {
    const bool full = _energyManager->IsFull();
    if (auto* content = _restoringContent.Get()) content->SetActive(!full);
    if (auto* content = _restoredContent.Get()) content->SetActive(full);
    const bool stored = _energyStorageManager->HasEnergy();
    if (auto* content = _storageNotEmptyContent.Get()) content->SetActive(stored);
    if (auto* content = _storageEmptyContent.Get()) content->SetActive(!stored);
}

void LifeStorageWindow::DrawCountdown() {
    auto* label = _restoreTimerValue.Get();
    if (label == nullptr || _localizationSystem == nullptr) return;
    // The cast drops any fraction of a second, so 59.9 is drawn as 59.
    const auto seconds = std::chrono::seconds(static_cast<long long>(_energyManager->TimeToRestore()));
    label->SetText(core::FormatHelper::FormatGenericCountDown(*_localizationSystem, seconds));
}

void LifeStorageWindow::DrawCount() {
    if (auto* label = _storageItemsCount.Get()) {
        // Shows packs against capacity, not lives: three packs of five lives in a storage for ten
        // read "3/10".
        label->SetText(std::to_string(_energyStorageManager->GetStoredEnergy().size()) + "/" +
                       std::to_string(_energyStorageManager->Capacity()));
    }
}

void LifeStorageWindow::SetButtonsInteractable(bool value) {
    if (auto* button = _restoreButton.Get()) button->SetInteractable(value);
    if (auto* button = _adRestoreButton.Get()) button->SetInteractable(value);
}

void LifeStorageWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    if (!HasServices()) return;
    SwitchContents();
    DrawCountdown();
    // Restarted right after the drawing above, so the first redraw comes a full second later.
    _secondsTimer.Restart(1.0f);
    _restoredCount = 0;
    // Despite its name this holds the moment of opening; OnHideComplete subtracts it from the
    // current time to get the duration.
    _spentTime = platform::engine::Time::realtimeSinceStartup();
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const bool used = profile != nullptr && profile->GetIsTutorialAlreadyVisible(_freeRestoreTutorialId);
    // The free refill needs both conditions: the flag is not yet set in the profile, and no pack
    // is stored. The result stays fixed for this showing, so the caption, the price and the click
    // agree.
    _isFreeRestore = !used && !_energyStorageManager->HasEnergy();
    if (auto* caption = _freeRestoreTextTransform.Get()) caption->gameObject().SetActive(_isFreeRestore);
    if (auto* caption = _buyRestoreTextTransform.Get()) caption->gameObject().SetActive(!_isFreeRestore);
    if (auto* price = _restorePrice.Get()) {
        // Asks for the same missing lives and time that OnRestoreClick passes to PurchaseEnergy.
        // Without a market the price reads 0.
        const int cost = _energyMarket != nullptr
                             ? _energyMarket->GetEnergyPrice(_energyManager->NotEnoughEnergy(), _energyManager->TimeToRestore())
                             : 0;
        price->SetText(_isFreeRestore ? std::string("Sale -100%") : std::to_string(cost));
    }
    if (auto* button = _adRestoreButton.Get(); button != nullptr && button->gameObject().parent() != nullptr) {
        const bool ready = _adSystem != nullptr && _adSystem->IsAdEnergyRewardReadyToShow();
        // The button's parent is toggled, so whatever else sits under it appears and disappears
        // with the button. The ad is not offered beside a free refill.
        button->gameObject().parent()->SetActive(ready && !_isFreeRestore);
    }
    SetButtonsInteractable(true);
}

void LifeStorageWindow::Update() {
    if (_energyManager == nullptr) return;
    auto* content = _restoringContent.Get();
    // Tests the whole hierarchy, so the timer also stands still while a parent of the content is
    // inactive.
    if (content == nullptr || !content->activeInHierarchy()) return;
    // Unscaled time keeps the countdown going when the game's time scale is 0.
    if (_secondsTimer.Tick(platform::engine::Time::unscaledDeltaTime())) DrawCountdown();
}

void LifeStorageWindow::DespawnRows() {
    for (LifeStorageListItem* item : _listItems) {
        // Caught per row, so one failed return is logged and the remaining rows still go back to
        // the pool.
        try {
            _pool.Get().Despawn(item);
        } catch (const std::exception& error) {
            core::LogSystem::Warning(std::string("[LifeStorageWindow] ") + error.what());
        }
    }
    _listItems.clear();
}

void LifeStorageWindow::OnMainTabClick() {
    if (!HasServices()) return;
    // Rows go first on any tab change, then the count and contents are refreshed; the list is
    // filled again only on the storage tab with something stored.
    DespawnRows();
    DrawCount();
    SwitchContents();
    auto* tabs = _windowTabsController.Get();
    if (tabs != nullptr && tabs->CurrentTabIndex() == kStorageTab && _energyStorageManager->HasEnergy()) {
        AddRows();
        if (auto* scroll = _storageItemsScroll.Get(); scroll != nullptr && scroll->content() != nullptr) {
            // Brings the content back to its origin, so the new list isn't left at the old scroll
            // offset.
            scroll->content()->transform().SetLocalPosition({0, 0, 0});
        }
    }
}

void LifeStorageWindow::AddRows() {
    if (auto* bar = _loading.Get()) {
        bar->gameObject().SetActive(false);
        // An interrupted run may have left the bar raised, so it is hidden and put back at its
        // resting place before the next run.
        bar->transform().SetLocalPosition(_loadingBarDefaultLocalPosition);
    }
    // The old routine must stop before the rows are removed; otherwise it would go on adding its
    // packs to the new list.
    if (!_rowsRoutine.IsEmpty() && _asyncManager != nullptr) _asyncManager->StopRoutine(_rowsRoutine);
    _rowsRoutine = {};
    DespawnRows();
    if (_asyncManager != nullptr) {
        _rowsRoutine = _asyncManager->StartRoutine(RowsRoutine());
    } else {
        // Without the shared runner the window itself carries the routine.
        _rowsRoutine = platform::routines::StartRoutine(*this, RowsRoutine());
    }
}

// Spawns the rows one at a time with a pause after each, raising the bar at the start and lowering
// it at the end. It suspends between rows, so anything used after a pause may have changed or
// gone.
platform::routines::Routine LifeStorageWindow::RowsRoutine() {
    platform::engine::ObjectRef<LifeStorageWindow> self(this);
    platform::engine::ObjectRef<platform::ui::RectTransform> bar(_loading.Get());
    if (auto* live = bar.Get()) {
        live->gameObject().SetActive(true);
        platform::tween::DOLocalMoveY(live->transform(), _loadingBarDefaultLocalPosition.y + live->rect().height, 0.5f);
    }
    platform::engine::Transform* parent = nullptr;
    if (auto* scroll = _storageItemsScroll.Get(); scroll != nullptr && scroll->content() != nullptr) {
        parent = &scroll->content()->transform();
    }
    // The packs are held in a local vector, so a storage change during the pauses can't disturb
    // the loop.
    const std::vector<meta::EnergyStorage> packs = _energyStorageManager->GetStoredEnergy();
    const int n = static_cast<int>(packs.size());
    for (int i = 0; i < n; ++i) {
        _listItems.push_back(_pool.Get().Spawn(parent, packs[i]));
        // Integer percent of rows added: three packs give 33%, 66% and 100%. With no packs the
        // loop body doesn't run, so there is no division by zero.
        if (auto* percent = _loadingPercent.Get()) percent->SetText(std::to_string((i + 1) * 100 / n) + "%");
        co_await platform::routines::WaitForSeconds(0.1f);
        // The window may be destroyed during the pause, so this test comes before any member is
        // touched again.
        if (self.Get() == nullptr) co_return;
    }
    if (auto* live = bar.Get()) {
        // The bar is deactivated only after it has slid down, and the callback holds a reference
        // because the bar may be gone by then.
        platform::tween::DOLocalMoveY(live->transform(), _loadingBarDefaultLocalPosition.y, 0.5f).OnComplete([bar] {
            if (auto* done = bar.Get()) done->gameObject().SetActive(false);
        });
    }
    // An empty handle is what makes IsAddingRows answer false.
    _rowsRoutine = {};
}

void LifeStorageWindow::OnEnergyStorageUpdated(const meta::EnergyStorageUpdatedSignal& signal) {
    if (!HasServices()) return;
    DrawCount();
    // An added pack rebuilds the whole list rather than inserting one row.
    if (signal.ChangeStatus == meta::EChangeStatus::Added) {
        DespawnRows();
        AddRows();
        if (auto* scroll = _storageItemsScroll.Get(); scroll != nullptr && scroll->content() != nullptr) {
            scroll->content()->transform().SetLocalPosition({0, 0, 0});
        }
        return;
    }
    // A change other than an addition that names no pack clears the list as a whole.
    if (signal.Id.empty()) {
        DespawnRows();
        return;
    }
    // Finds the row of the changed pack and counts its lives as used. The row turns invisible but
    // stays in _listItems, so the next DespawnRows still returns it to the pool.
    for (LifeStorageListItem* item : _listItems) {
        if (item->Id() != signal.Id) continue;
        _restoredCount += item->Count();
        item->Despawned();
        break;
    }
}

void LifeStorageWindow::OnRestoreClick() {
    if (!HasServices() || _energyManager->IsFull()) return;
    SetButtonsInteractable(false);
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (_isFreeRestore) {
        // The free refill is marked as used in the profile, so later showings ask for the price.
        if (profile != nullptr) profile->SetIsTutorialAlreadyVisible(_freeRestoreTutorialId);
    } else if (_energyMarket == nullptr ||
               !_energyMarket->PurchaseEnergy(_energyManager->NotEnoughEnergy(), _energyManager->TimeToRestore())) {
        // Falls back to the key itself when there is no localization. The texts are final at this
        // point, which is why LocalizeText is off for both the dialog and its button.
        auto text = [this](const char* key) { return _localizationSystem != nullptr ? _localizationSystem->_(key) : std::string(key); };
        GenericDialogWindow::WindowParams params;
        params.HeaderText = text("ui.popup.nogems.header");
        params.DescriptionText = text("ui.popup.nogems.text");
        params.LocalizeText = false;
        params.AllowCloseButton = false;
        GenericDialogWindow::ButtonParams ok;
        ok.Text = text("ui.common.ok");
        ok.LocalizeText = false;
        ok.State = GenericDialogWindow::ButtonState::Green;
        // The refill buttons stay off while the dialog is open; pressing OK hides this window,
        // opens the gem offer and switches them on again.
        ok.ClickAction = [this] {
            if (_menu != nullptr) _menu->Hide(*this);
            if (_premiumMarketOpener != nullptr) _premiumMarketOpener->OpenHardGems();
            SetButtonsInteractable(true);
        };
        params.Buttons.push_back(std::move(ok));
        if (_windowManager != nullptr) _windowManager->Show<GenericDialogWindow>({params});
        return;
    }
    // Reached only after the free offer or a successful purchase, so lives are never added on a
    // refused payment.
    _energyManager->RestoreEnergy(_energyManager->NotEnoughEnergy());
    if (_menu != nullptr) _menu->Hide(*this);
    SetButtonsInteractable(true);
    SwitchContents();
}

void LifeStorageWindow::ShowAdError() {
    if (_windowManager != nullptr) ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.ad");
}

void LifeStorageWindow::OnAdRestoreClick() {
    if (_adSystem == nullptr || _energyManager == nullptr) return;
    SetButtonsInteractable(false);
    // Read once before the ad starts, so the amount announced to the ad system is the amount paid
    // afterwards.
    const int perGame = _energyManager->EnergyPerGame();
    // An ad can outlast the window, so both callbacks hold a reference and leave quietly when it
    // is gone.
    platform::engine::ObjectRef<LifeStorageWindow> self(this);
    _adSystem->ShowAdEnergyReward({{analytics::EAnalyticsItemType::LifeRestore, perGame}})
        .Then([self, perGame](AdShowResult result) {
            LifeStorageWindow* window = self.Get();
            if (window == nullptr) return;
            // Only a watched ad pays; a skipped one closes the window with nothing.
            if (result == AdShowResult::Success) window->_energyManager->RestoreEnergy(perGame);
            if (result == AdShowResult::Failed) window->ShowAdError();
            // After a failure the window stays open under the error, and the player can choose
            // another way to refill.
            if (result != AdShowResult::Failed && window->_menu != nullptr) window->_menu->Hide(*window);
            window->SetButtonsInteractable(true);
        })
        .Catch([self](std::exception_ptr error) {
            LifeStorageWindow* window = self.Get();
            if (window == nullptr) return;
            // An exception is turned into a code and a message for analytics and the log, while
            // the player gets the same error as for a failed ad.
            const AdFailure failure = DescribeAdFailure(error);
            if (window->_gameAnalyticsGroup != nullptr) {
                window->_gameAnalyticsGroup->AdException(meta::EAdPlacement::LifesForAd, failure.Code, failure.Message);
            }
            core::LogSystem::Error("[LifeStorageWindow] Exception while showing ads: " + failure.Message);
            window->ShowAdError();
            window->SetButtonsInteractable(true);
        });
}

void LifeStorageWindow::OnHelpClick() {
    if (_menu == nullptr) return;
    // This window is hidden before the other one is shown. Both calls go through the same manager.
    _menu->Hide(*this);
    _menu->Show<MainMenuWindow>({std::any(MainMenuWindow::WindowParams{1})});
}

void LifeStorageWindow::OnBotClick() { OnCloseClick(); }

void LifeStorageWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    if (auto* tabs = _windowTabsController.Get()) tabs->Initialize();
    // Both are switched on regardless of the lives and the storage; SwitchContents decides again
    // at the next showing.
    if (auto* content = _restoredContent.Get()) content->SetActive(true);
    if (auto* content = _storageEmptyContent.Get()) content->SetActive(true);
    DespawnRows();
    if (_gameAnalyticsGroup != nullptr) {
        save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
        // Sent only if a pack was used during the visit. The level is 0 when there is no active
        // profile.
        if (_restoredCount > 0) _gameAnalyticsGroup->StorageLifeUsed(_restoredCount, profile != nullptr ? profile->GetCurrentLevel() : 0);
        const float spent = platform::engine::Time::realtimeSinceStartup() - _spentTime;
        // Rounds to whole seconds by the current rounding mode; by default halves go to the even
        // number, so 2.5 gives 2 and 3.5 gives 4.
        _gameAnalyticsGroup->ScreenSpentTime(analytics::EScreenType::LifeStorage, static_cast<int>(std::nearbyint(spent)));
    }
}

// The base fields are visited first, then the scene references. Services and run-time state are
// left out, since Construct and the showing fill them.
void LifeStorageWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_windowTabsController", _windowTabsController);
    fields.Field("_restoringContent", _restoringContent);
    fields.Field("_restoreTimerValue", _restoreTimerValue);
    fields.Field("_restoreButton", _restoreButton);
    fields.Field("_buyRestoreTextTransform", _buyRestoreTextTransform);
    fields.Field("_freeRestoreTextTransform", _freeRestoreTextTransform);
    fields.Field("_restorePrice", _restorePrice);
    fields.Field("_adRestoreButton", _adRestoreButton);
    fields.Field("_restoredContent", _restoredContent);
    fields.Field("_storageEmptyContent", _storageEmptyContent);
    fields.Field("_helpButton", _helpButton);
    fields.Field("_storageNotEmptyContent", _storageNotEmptyContent);
    fields.Field("_storageItemsScroll", _storageItemsScroll);
    fields.Field("_storageItemsCount", _storageItemsCount);
    fields.Field("_loading", _loading);
    fields.Field("_loadingPercent", _loadingPercent);
}

}  // namespace ui
