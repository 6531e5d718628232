/*
 * Tracks one remotely configured promotion through the states kept in the player's profile, and
 * answers the store's questions about it. Each call fetches the promotion record and the active
 * profile anew, so nothing is cached here and either may be absent. ProcessAction moves a fresh
 * promotion to RewardReady and opens its page, while ProcessClick only shows the promotion window.
 * No code here sets Finished.
 */
#include "meta/rewards/CrossPromoButtonManager.h"

#include "core/logging/LogSystem.h"
#include "online/remote/RemoteSettingsManager.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/links/IUrlOpener.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/CrossPromoWindow.h"

#include <stdexcept>

namespace meta {

CrossPromoButtonManager::CrossPromoButtonManager(online::RemoteSettingsManager* remoteSettings,
                                                 save::ISaveManager& saveManager,
                                                 platform::signals::SignalBus& signalBus,
                                                 platform::ui::IUrlOpener* urlOpener, ui::WindowManager* windowManager)
    : CrossPromoButtonManager(
          [remoteSettings]() -> std::shared_ptr<const online::RemotePromoSettings> {
              // The lambda keeps the raw pointer and follows it at every call, so a non-null
              // remoteSettings must outlive this manager.
              return remoteSettings ? remoteSettings->GetPromoSettings() : nullptr;
          },
          saveManager, signalBus, urlOpener, windowManager) {}

CrossPromoButtonManager::CrossPromoButtonManager(PromoSource promo, save::ISaveManager& saveManager,
                                                 platform::signals::SignalBus& signalBus,
                                                 platform::ui::IUrlOpener* urlOpener, ui::WindowManager* windowManager)
    : _promo(std::move(promo)), _saveManager(saveManager), _signalBus(signalBus), _urlOpener(urlOpener),
      _windowManager(windowManager) {}

std::shared_ptr<const online::RemotePromoSettings> CrossPromoButtonManager::Settings() const {
    // Calling an empty std::function throws, so an unset source is answered as a missing record
    // instead.
    return _promo ? _promo() : nullptr;
}

// The state is stored per PromoId, so a new promotion id starts from its own entry. Both the
// record and a profile are needed to look it up.
CrossPromoButtonManager::EState CrossPromoButtonManager::State() const {
    const auto settings = Settings();
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (!settings || !profile) return EState::NotInitialized;
    const int stored = profile->GetCrossPromoState(settings->PromoId);
    // Values outside 1 to 3 count as not clicked: a stored 0 or 7 gives NotClicked, a stored 2
    // gives RewardReady. The range check must come before the cast, which would accept any number.
    return stored <= 0 || stored > 3 ? EState::NotClicked : static_cast<EState>(stored);
}

int CrossPromoButtonManager::GetReward() const {
    const auto settings = Settings();
    return settings ? settings->Reward : kDefaultReward;
}

bool CrossPromoButtonManager::IsEnabled() const {
    const auto settings = Settings();
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // The level bound is inclusive: with MinLevel 10 the promotion is on at level 10 and off at 9.
    return settings && profile && State() != EState::NotInitialized && settings->Enable &&
           profile->GetCurrentLevel() >= settings->MinLevel;
}

bool CrossPromoButtonManager::IsStoreEnabled() const { return IsEnabled() && State() != EState::Finished; }

void CrossPromoButtonManager::ProcessAction(ESource source) {
    // Checked before anything else, so a bad source throws even when there is no promotion record.
    if (source != ESource::Main && source != ESource::Shop) throw std::invalid_argument("unknown promotion source");
    const auto settings = Settings();
    if (!settings) return;
    // Only the first action changes the state. Without a profile State() is NotInitialized and
    // this block is skipped, yet the page below still opens, as it does on later actions.
    if (State() == EState::NotClicked) {
        if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
            profile->SetCrossPromoState(settings->PromoId, static_cast<int>(EState::RewardReady));
            _saveManager.Save(false);
        }
        // Fired after the state is written, so a listener that calls State() already reads the new
        // value.
        if (_signalBus.IsDeclared<CrossPromoButtonUpdatedSignal>()) {
            _signalBus.Fire(CrossPromoButtonUpdatedSignal{EState::RewardReady});
        }
    }
    // Only https pages of the allowed hosts are left in the record.
    const std::string& url = source == ESource::Shop ? settings->UrlShop() : settings->UrlMain();
    if (url.empty()) {
        core::LogSystem::Trace("[CrossPromo] No page to open");
    } else if (_urlOpener) {
        _urlOpener->OpenURL(url);
    }
}

void CrossPromoButtonManager::ProcessClick(ESource source) {
    const EState state = State();
    // Only NotClicked and Finished get past this check to the window.
    if (state == EState::NotInitialized || state == EState::RewardReady || !_windowManager) return;
    _windowManager->Show<ui::CrossPromoWindow>({std::any(ui::CrossPromoWindow::WindowParams{source})});
}

}  // namespace meta
