/*
 * Carries one promotion from first sighting to claimed reward. Settings arrive by signal, and
 * OnSettingsLoaded joins them with the state stored under their id. Taps then go through
 * ProcessClick to a window, and ProcessAction or ClaimReward moves the state on through SetState,
 * which stores and announces it. The collaborators held as pointers may be null: their step is
 * left out and the state still advances.
 */
#include "meta/rewards/promo/CrossPromoButtonManager.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "online/remote/RemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/links/IUrlOpener.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/store/CrossPromoWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"

#include <stdexcept>

namespace meta {

// Wraps the remote settings in a source function for the other constructor. The raw pointer is
// captured, so the remote settings must outlive this object; a null one acts like a pass without
// promotion settings.
CrossPromoButtonManager::CrossPromoButtonManager(online::RemoteSettingsManager* remoteSettings,
                                                 save::ISaveManager& saveManager,
                                                 platform::signals::SignalBus& signalBus,
                                                 platform::ui::IUrlOpener* urlOpener, ui::WindowManager* windowManager,
                                                 analytics::IGameAnalyticsGroup* analytics)
    : CrossPromoButtonManager(
          [remoteSettings]() -> std::shared_ptr<const online::RemotePromoSettings> {
              return remoteSettings ? remoteSettings->GetPromoSettings() : nullptr;
          },
          saveManager, signalBus, urlOpener, windowManager, analytics) {}

CrossPromoButtonManager::CrossPromoButtonManager(PromoSource promo, save::ISaveManager& saveManager,
                                                 platform::signals::SignalBus& signalBus,
                                                 platform::ui::IUrlOpener* urlOpener, ui::WindowManager* windowManager,
                                                 analytics::IGameAnalyticsGroup* analytics)
    : _promo(std::move(promo)), _saveManager(saveManager), _signalBus(signalBus), _urlOpener(urlOpener),
      _windowManager(windowManager), _analytics(analytics) {}

CrossPromoButtonManager::~CrossPromoButtonManager() = default;

void CrossPromoButtonManager::Initialize() {
    // Without the declared signal nothing is loaded by itself, and the state stays NotInitialized
    // until OnSettingsLoaded is called directly.
    if (!_signalBus.IsDeclared<online::RemoteSettingsLoadedSignal>()) return;
    _subscription = _signalBus.Subscribe<online::RemoteSettingsLoadedSignal>(
        [this](const online::RemoteSettingsLoadedSignal&) { OnSettingsLoaded(); });
}

void CrossPromoButtonManager::Dispose() { _subscription.Reset(); }

void CrossPromoButtonManager::OnSettingsLoaded() {
    auto settings = _promo ? _promo() : nullptr;
    // A pass that brings no promotion keeps the settings and state taken earlier.
    if (!settings) return;
    _settings = std::move(settings);
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // The state belongs to the promotion id, so a new id starts from 0 whatever became of the last
    // one, and a stored 2 resumes as RewardReady. Without a profile it also counts as 0.
    const int stored = profile != nullptr ? profile->GetCrossPromoState(_settings->PromoId) : 0;
    // A damaged value outside the states starts the promotion again.
    _state = stored >= 0 && stored <= static_cast<int>(EState::Finished) ? static_cast<EState>(stored)
                                                                          : EState::NotInitialized;
    // Only a first sighting is saved and reported; a known state passes straight to the signal.
    // SetState is not used because it would fire that signal a second time.
    if (_state == EState::NotInitialized) {
        _state = EState::NotClicked;
        if (profile != nullptr) {
            profile->SetCrossPromoState(_settings->PromoId, static_cast<int>(_state));
            _saveManager.Save(false);
        }
        if (_analytics != nullptr) _analytics->PromoButtonEnabled(_settings->PromoId, kProjectCode);
    }
    _signalBus.TryFire(CrossPromoButtonUpdatedSignal{_state});
}

// The level bound is inclusive: a MinLevel of 10 enables the promotion at level 10. A finished
// promotion still counts as enabled here; only IsStoreEnabled turns it down.
bool CrossPromoButtonManager::IsEnabled() const {
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    return _state != EState::NotInitialized && _settings && _settings->Enable && profile != nullptr &&
           profile->GetCurrentLevel() >= _settings->MinLevel;
}

bool CrossPromoButtonManager::IsStoreEnabled() const { return IsEnabled() && _state != EState::Finished; }

// Before any settings are taken this answers 100, so callers have an amount to show from the
// start.
int CrossPromoButtonManager::GetReward() const { return _settings ? _settings->Reward : kDefaultReward; }

std::string CrossPromoButtonManager::GetProjectForUserProperty() const { return IsEnabled() ? kProjectCode : ""; }

// Accepts any state without checking the order of steps. Without settings or a profile the change
// lives in memory only, and the next load replaces it. The profile is written before the signal,
// so listeners that read it find the new value.
void CrossPromoButtonManager::SetState(EState state) {
    _state = state;
    if (_settings) {
        if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
            profile->SetCrossPromoState(_settings->PromoId, static_cast<int>(state));
            _saveManager.Save(false);
        }
    }
    _signalBus.TryFire(CrossPromoButtonUpdatedSignal{_state});
}

void CrossPromoButtonManager::ProcessAction(ESource source) {
    // Refused before anything changes, so an unknown source leaves the state and the profile as
    // they were.
    if (source != ESource::Main && source != ESource::Shop) throw std::invalid_argument("unknown promotion source");
    // Only NotClicked moves on. From Finished the page opens again, but the chest is not made
    // ready a second time.
    if (_state == EState::NotClicked) SetState(EState::RewardReady);
    // The remote settings keep only https pages of the allowed hosts; an
    // emptied link opens nothing.
    const std::string url = !_settings ? std::string() : source == ESource::Shop ? _settings->UrlShop() : _settings->UrlMain();
    if (url.empty()) {
        core::LogSystem::Warning("[CrossPromo] No allowed page to open");
    } else if (_urlOpener) {
        _urlOpener->OpenURL(url);
    }
    if (_settings && _analytics) _analytics->PromoButtonClickPlay(_settings->PromoId, kProjectCode, SourceName(source));
}

void CrossPromoButtonManager::ProcessClick(ESource source) {
    switch (_state) {
        // Returns instead of breaking, so a tap before the settings are loaded is not reported
        // either.
        case EState::NotInitialized: return;
        case EState::NotClicked:
        // A finished promotion shows the invitation again, not the chest.
        case EState::Finished:
            if (_windowManager) _windowManager->Show<ui::CrossPromoWindow>({std::any(ui::CrossPromoWindow::WindowParams{source})});
            break;
        case EState::RewardReady:
            if (_windowManager) {
                // The market window is hidden before the chest is shown, and only where this
                // window manager has it registered.
                if (_windowManager->IsRegistered<ui::PremiumMarketWindow>()) _windowManager->Hide<ui::PremiumMarketWindow>();
                _windowManager->Show<ui::ChestWindow>(
                    {std::any(ui::ChestWindow::WindowParams{ui::ChestWindow::ChestWindowType::Promo, nullptr})});
            }
            break;
    }
    if (_settings && _analytics) _analytics->PromoButtonClick(_settings->PromoId, kProjectCode, SourceName(source));
}

// A value outside the two names comes back as its number, 7 as "7", whereas ProcessAction throws
// for it.
std::string CrossPromoButtonManager::SourceName(ESource source) {
    switch (source) {
        case ESource::Main: return "Main";
        case ESource::Shop: return "Shop";
    }
    return std::to_string(static_cast<int>(source));
}

}  // namespace meta
