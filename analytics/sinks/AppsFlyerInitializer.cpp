/*
 * Brings the attribution client up in the constructor and later runs the consent check as a
 * coroutine. The check can end early at several points: no active profile, a location outside the
 * one concerned, or an answer already stored. Otherwise it waits for the menu, shows a dialog
 * whose buttons write into a shared value, and resumes once that value is set. Both a stored and a
 * fresh refusal end in Deny.
 */
#include "analytics/sinks/AppsFlyerInitializer.h"

#include <memory>

#include "analytics/sinks/AppsFlyerTrackerCallbacks.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/flow/GameStateEntity.h"
#include "core/logging/LogSystem.h"
#include "online/backend/records/LocationDescription.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/routines/Waits.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/WindowManager.h"

namespace analytics {

// The two unnamed strings are the Apple and UWP ids from the Inject list; they are accepted to
// match that list and not used. The callbacks object isn't kept, since just its listener is
// needed, during initialisation.
AppsFlyerInitializer::AppsFlyerInitializer(app::GameManager& gameManager, save::ISaveManager& saveManager,
                                           ui::WindowManager& windowManager, app::AsyncManager& asyncManager,
                                           AppsFlyerTrackerCallbacks& trackerCallbacks,
                                           platform::attribution::IAttributionSdk& attribution,
                                           std::string androidPackageName, std::string, std::string,
                                           std::string devKey, bool isLogging)
    : _gameManager(gameManager),
      _saveManager(saveManager),
      _windowManager(windowManager),
      _asyncManager(asyncManager),
      _attribution(attribution) {
    // The debug flag is set before initSDK and the listener is handed over before startSDK, so
    // both are in place when the client starts.
    _attribution.setIsDebug(isLogging);
    _attribution.initSDK(devKey, androidPackageName, trackerCallbacks.ConversionListener());
    _attribution.startSDK();
}

void AppsFlyerInitializer::Initialize() { _asyncManager.StartRoutine(CheckCOPPACompliance()); }

void AppsFlyerInitializer::Deny() {
    core::LogSystem::Trace("[AppsFlyer] User doesn't agree to sharing data, disable it on AppsFlyer.");
    _attribution.setSharingFilterForAllPartners();
}

platform::routines::Routine AppsFlyerInitializer::CheckCOPPACompliance() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) co_return;
    const auto location = profile->GetLocationInfo<online::LocationDescription>();
    core::LogSystem::Trace("[AppsFlyer] Check COPPA. Location: " + location.ToString());
    // Country and region must both match exactly; a location with both fields empty gives ":" and
    // is skipped.
    if (location.country + ":" + location.region != "US:CA") {
        core::LogSystem::Trace("[AppsFlyer] Check COPPA. Skip, not US:CA");
        co_return;
    }
    // A stored yes ends the check without a dialog. A stored no applies the filter again on each
    // start.
    if (const std::int32_t answer = profile->GetUserCOPPACompliance(); answer != COPPA_COMPLIANCE_NA) {
        if (answer == COPPA_COMPLIANCE_NO) Deny();
        co_return;
    }
    // The state may already be Menu while its entity is still missing or not ready, so both are
    // awaited, followed by one more second before the dialog.
    co_await platform::routines::WaitUntil([this] { return _gameManager.GetCurrentState() == save::GameState::Menu; });
    co_await platform::routines::WaitUntil([this] {
        const app::GameStateEntity* entity = _gameManager.GetCurrentStateEntity();
        return entity != nullptr && entity->IsReady();
    });
    co_await platform::routines::WaitForSeconds(1.0f);

    // -1 means unanswered, 0 denied, 1 accepted. The value is shared because the button actions
    // and this coroutine both hold it, and neither depends on the other's lifetime.
    auto answer = std::make_shared<int>(-1);
    ui::GenericDialogWindow::WindowParams params;
    params.HeaderText = "ui.window.coppa.header";
    params.DescriptionText = "ui.window.coppa.description";
    params.LocalizeText = true;
    params.AllowCloseButton = false;
    ui::GenericDialogWindow::ButtonParams deny;
    deny.Text = "ui.common.deny";
    deny.LocalizeText = true;
    deny.State = ui::GenericDialogWindow::ButtonState::Red;
    deny.ClickAction = [answer] { *answer = 0; };
    ui::GenericDialogWindow::ButtonParams accept;
    accept.Text = "ui.common.accept";
    accept.LocalizeText = true;
    accept.State = ui::GenericDialogWindow::ButtonState::Green;
    accept.ClickAction = [answer] { *answer = 1; };
    params.Buttons.push_back(std::move(deny));
    params.Buttons.push_back(std::move(accept));
    _windowManager.Show<ui::GenericDialogBigWindow>({params});

    auto answered = [answer] { return *answer >= 0; };
    co_await platform::routines::WaitUntil(answered);
    // Fetched again because the waits may have lasted long, and the pointer taken at the start may
    // no longer be the active storage.
    save::ISaveStorage* now = _saveManager.GetActiveStorage();
    if (now == nullptr) co_return;
    const bool accepted = *answer == 1;
    now->SetUserCOPPACompliance(accepted ? COPPA_COMPLIANCE_YES : COPPA_COMPLIANCE_NO);
    // At once: a denial must survive the app being killed before the next save.
    _saveManager.Save(true);
    if (!accepted) Deny();
}

}  // namespace analytics
