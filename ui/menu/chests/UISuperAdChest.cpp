/*
 * Shows progress toward the super ad chest and keeps it current. Construct stores the services and
 * subscribes to the signals, Start connects the two buttons, and Initialize draws the state and
 * lets game state signals through from then on. UpdateState keeps no running count: it reads the
 * save and the chest settings afresh, picks Empty, Normal or Full and sets the parts to match.
 * OnDestroy drops the subscriptions and click tokens, whose callbacks point back at the widget.
 */
#include "ui/menu/chests/UISuperAdChest.h"

#include "analytics/core/AnalyticsSignals.h"
#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "online/network/NetworkSignals.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/graphics/Image.h"
#include "save/ISaveManager.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/tabs/SubCanvasComponent.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void UISuperAdChest::Construct(platform::signals::SignalBus& signalBus, WindowManager& windowManager,
                               core::ILocalizationSystem* localizationSystem, save::ISaveManager& saveManager,
                               meta::ChestManager* chestManager, core::LogSystem* logSystem) {
    _signalBus = &signalBus;
    _windowManager = &windowManager;
    _localizationSystem = localizationSystem;
    _saveManager = &saveManager;
    _logSystem = logSystem;
    if (chestManager != nullptr) {
        // Settings are read through the manager at each update, so a changed economy shows at the
        // next refresh. The lambda holds a bare pointer, so the manager must outlive the widget.
        // Without a manager or another source, UpdateState falls back to ChestSettings{}, whose
        // Enabled is false, and the chest stays hidden.
        _settings = [chestManager] {
            return ChestSettings{chestManager->GetSuperAdChestCount(), chestManager->GetSuperAdChestEnabled(),
                                 chestManager->GetSuperAdChestShowLevel()};
        };
    }
    if (signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _subscriptions.push_back(signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); }));
    }
    // Takes any signal type and ignores its content, since UpdateState reads everything again.
    // Unlike the game state handler, these refreshes do not wait for Initialize.
    const auto refresh = [this](const auto&) { UpdateState(); };
    if (signalBus.IsDeclared<analytics::AdWatchedCountUpdated>()) {
        _subscriptions.push_back(signalBus.Subscribe<analytics::AdWatchedCountUpdated>(refresh));
    }
    if (signalBus.IsDeclared<online::NetworkStatusChangedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<online::NetworkStatusChangedSignal>(refresh));
    }
    if (signalBus.IsDeclared<online::ABTestSettingsChangedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<online::ABTestSettingsChangedSignal>(refresh));
    }
    if (signalBus.IsDeclared<meta::ChestOpenSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<meta::ChestOpenSignal>(
            [this](const meta::ChestOpenSignal& signal) { OnChestOpenedSignal(static_cast<int>(signal.ChestType)); }));
    }
}

void UISuperAdChest::Start() {
    // The buttons are injected after the widget (their onClick is made then).
    if (_signalBus != nullptr) {
        _parts.Listen(*_signalBus, [this] { OnPopupClick(); }, [this] { OnOpenClick(); }, _popupClick, _openClick);
    }
}

void UISuperAdChest::Initialize() {
    UpdateState();
    _initialized = true;
}

void UISuperAdChest::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (!_initialized || !signal) return;
    if (signal->NewGameState == save::GameState::Empty || signal->NewGameState == save::GameState::Menu) UpdateState();
}

void UISuperAdChest::OnChestOpenedSignal(int chestType) {
    if (chestType == static_cast<int>(core::EChestType::SuperAdChest)) UpdateState();
}

void UISuperAdChest::UpdateState() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const ChestSettings settings = _settings ? _settings() : ChestSettings{};
    const std::int64_t w = profile != nullptr ? profile->GetAdWatchesCount() : 0;
    const std::int64_t level = profile != nullptr ? profile->GetCurrentLevel() : 0;
    // With ShowLevel 28, a profile at level 5 with 2 watched ads stays hidden, while a third ad or
    // level 28 brings an enabled chest up. The subscriptions last until OnDestroy, so a hidden
    // chest can still come back on a later signal.
    if ((w <= 2 && level < settings.ShowLevel) || !settings.Enabled) {
        _state = EState::Empty;
        gameObject().SetActive(false);
        return;
    }
    const std::int64_t l = profile != nullptr ? profile->GetSuperAdChestLatestOpen() : 0;
    // The capacity must not be 0, because the remainder below divides by it.
    const std::int64_t c = ChestCapacity(settings.Count, _logSystem, "UISuperAdChest");
    gameObject().SetActive(true);
    // With l = 20 and c = 10, 27 watched ads give k = 7 and 30 make the chest full.
    if (w >= l + c) {
        _state = EState::Full;
        // Ads beyond the capacity are not shown: with l = 20, c = 10 and w = 34 the count is still
        // 10 of 10.
        _parts.ShowCount(c, c, false);
        _parts.ShowOpenCaption(_localizationSystem);
        return;
    }
    // An opening stored above the watch count counts from nothing.
    const std::int64_t k = w >= l ? (w - l) % c : 0;
    _state = EState::Normal;
    _parts.ShowCount(k, c, false);
}

void UISuperAdChest::OnPopupClick() {
    ShowChestExplanation(_windowManager, _localizationSystem, "ui.popup.super_ad_chest.header",
                         "ui.popup.super_ad_chest.text", "10");
}

void UISuperAdChest::OnOpenClick() {
    // Brings a tween on the button to its end; the chest's own state changes only in UpdateState.
    if (UIButton2022* open = _parts.OpenButton.Get()) platform::tween::Complete(open->transform());
}

void UISuperAdChest::OnDestroy() {
    _subscriptions.clear();
    _popupClick.Reset();
    _openClick.Reset();
}

void UISuperAdChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    _parts.Describe(fields);
}

void UISuperAdChestInstaller::InstallBindings() {
    BindSubCanvasComponent<UISuperAdChest>(Container(), "Safe/SuperAdChest", "UISuperAdChestInstaller");
}

}  // namespace ui
