/*
 * Decides whether the ad chest can be offered at this moment and runs the way from the tap to the
 * chest window. UpdateState reads the profile, the chest settings, the clock and the ad system
 * afresh and switches the button's own object on or off; the badge count then simply reads that
 * active flag back. A tap locks the button and asks the ad system for an ad, whose outcome arrives
 * later through handlers that first check that the button still exists.
 */
#include "ui/menu/rewards/HSChestAdButton.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "core/enums/EChestType.h"
#include "fx/audio/AudioSignals.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/store/ads/AdSystem.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/level/AdFailure.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"

namespace ui {

void HSChestAdButton::Construct(meta::ChestManager* chestManager, meta::AdSystem* adSystem,
                                online::INetworkManager* networkManager, online::INetworkTimeManager* networkTimeManager) {
    _chestManager = chestManager;
    _adSystem = adSystem;
    _networkManager = networkManager;
    _networkTimeManager = networkTimeManager;
}

int HSChestAdButton::CountNotifications() const { return gameObject().activeSelf() ? 1 : 0; }

void HSChestAdButton::OnCreated() {
    HomeScreenButton::OnCreated();
    UpdateState();
    // Where the bus does not declare the signal, the button is still created and keeps the result
    // of the first check.
    if (_signalBus != nullptr && _signalBus->IsDeclared<meta::ChestOpenSignal>()) {
        _chestOpen = _signalBus->Subscribe<meta::ChestOpenSignal>([this](const meta::ChestOpenSignal& s) {
            if (s.ChestType == core::EChestType::AdChest) UpdateState();
        });
    }
}

void HSChestAdButton::OnDestroyed() {
    HomeScreenButton::OnDestroyed();
    // Assigning an empty token drops the subscription, whose handler holds a bare this.
    _chestOpen = {};
}

// The chain stops at the first failure and tests each pointer before using it, so true also proves
// that _adSystem is not null.
bool HSChestAdButton::IsAdReady() const {
    return _networkTimeManager != nullptr && _networkTimeManager->IsTimeLoaded() && _networkTimeManager->IsTrustedTime() &&
           _networkManager != nullptr && _networkManager->IsNetworkAviability() && _adSystem != nullptr &&
           _adSystem->IsInitialized() && _adSystem->IsAdChestPlacementReady();
}

void HSChestAdButton::UpdateState() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
    const int maxLevel = _gameManager != nullptr ? _gameManager->GetGameSettings().MaxLevel : 0;
    // Both bounds are strict: with a maximum of 200, levels 1 to 199 pass and 200 does not. A
    // missing profile reads as level 0 and a missing game manager as maximum 0, so either hides
    // the button here, and the code below can use profile without a test.
    if (!(0 < level && level < maxLevel) || _chestManager == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    const int interval = _chestManager->GetAdChestIntervalInSeconds();
    const double now = _networkTimeManager != nullptr ? _networkTimeManager->GetTotalSeconds() : 0.0;
    // An interval of 0 means no wait. Otherwise more than the interval must have passed: with 3600
    // and a last opening at 10000, 13600 is still too early and 13601 is enough.
    const bool intervalAllows = interval == 0 || now - profile->GetLastTimeAdChestOpened() > interval;
    // The minimum level itself does not qualify: with a minimum of 10 the first offer comes at
    // level 11. IsAdReady has to stand before the settings are read, because it rules out a null
    // _adSystem.
    const bool offered = level > _chestManager->GetAdChestMinimumLevel() && IsAdReady() && intervalAllows &&
                         _adSystem->GetSettings().AdChestEnabled;
    if (!offered) {
        gameObject().SetActive(false);
        return;
    }
    // Undoes the lock that an earlier tap has set.
    SetInteractable(true);
    gameObject().SetActive(true);
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ChestAviable});
}

void HSChestAdButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    // Locked before anything else, so that a second tap cannot request another ad while this one
    // is running.
    SetInteractable(false);
    if (_adSystem == nullptr || !_adSystem->IsInitialized() || _networkManager == nullptr ||
        !_networkManager->IsNetworkAviability() || _chestManager == nullptr) {
        return;
    }
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const auto items = _chestManager->ConvertIntoAnalyticItems(
        _chestManager->GetAdChest(profile != nullptr ? profile->GetCurrentAdChestNumber() : 0));
    meta::AdSystem::Reward reward;
    // Counts of the same type are added up: 50 and 30 of one type become a single entry of 80.
    for (const auto& [type, count] : items) reward[type] += count;
    // The ad can outlast the button, so both handlers capture this reference and give up when it
    // comes back empty.
    platform::engine::ObjectRef<HSChestAdButton> self(this);
    _adSystem->ShowAdChestAds(reward)
        .Then([self](AdShowResult result) {
            HSChestAdButton* button = self.Get();
            if (button == nullptr || result != AdShowResult::Success || button->_windowManager == nullptr) return;
            button->_windowManager->Show<ChestWindow>(
                {std::any(ChestWindow::WindowParams{ChestWindow::ChestWindowType::Advertisement, nullptr})});
        })
        .Catch([self](std::exception_ptr error) {
            HSChestAdButton* button = self.Get();
            if (button == nullptr || button->_gameAnalyticsGroup == nullptr) return;
            const AdFailure failure = DescribeAdFailure(error);
            button->_gameAnalyticsGroup->AdException(meta::EAdPlacement::AdChest, failure.Code, failure.Message);
        });
}

}  // namespace ui
