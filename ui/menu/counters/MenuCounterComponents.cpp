/*
 * Enters the home screen's buttons, the coin, energy and life counters and a few readouts into a
 * component registry under string names. One function does it all: it registers its own list of
 * classes one after another, then passes the same registry on for a further group. It keeps no
 * state, so the registry it is given holds the whole result. It has to run before anything looks
 * up one of these names in that registry.
 */
#include "ui/menu/counters/MenuCounterComponents.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/devmode/DevModeManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "online/community/IMailManager.h"
#include "online/community/IProfileManager.h"
#include "platform/di/ComponentRegistration.h"
#include "save/ISaveManager.h"
#include "app/access/GameAccessManager.h"
#include "core/runtime/GameVersion.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "ui/menu/overlays/DevReadoutComponents.h"
#include "ui/menu/counters/HSCoinsButton.h"
#include "ui/menu/counters/HSLifesButton.h"
#include "ui/menu/counters/HSNavigationButtons.h"
#include "ui/menu/counters/HSProfileButton.h"
#include "ui/menu/counters/HSPromoButton.h"
#include "ui/menu/counters/UICoinDisplay.h"
#include "ui/menu/counters/UIEnergyCounter.h"
#include "ui/menu/counters/UILifeCounter.h"
#include "ui/menu/counters/UILifeTimer.h"
#include "ui/menu/counters/UISimpleCoinDisplay.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/menu/overlays/MenuOverlays.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

// The registry is borrowed for the length of the call. The registration template is instantiated
// with each class below, so a class added here needs its full definition, and the services its
// Construct takes need theirs, from the includes above.
void RegisterMenuCounterComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    RegisterComponentOnce<HSCoinsButton>(registry, "HSCoinsButton");
    RegisterComponentOnce<HSLifesButton>(registry, "HSLifesButton");
    RegisterComponentOnce<HSMainMenuButton>(registry, "HSMainMenuButton");
    RegisterComponentOnce<HSProfileButton>(registry, "HSProfileButton");
    RegisterComponentOnce<HSInboxButton>(registry, "HSInboxButton");
    RegisterComponentOnce<HSSettingsButton>(registry, "HSSettingsButton");
    RegisterComponentOnce<HSDevMenuButton>(registry, "HSDevMenuButton");
    RegisterComponentOnce<HSExitButton>(registry, "HSExitButton");
    RegisterComponentOnce<HSCloudSaveButton>(registry, "HSCloudSaveButton");
    RegisterComponentOnce<HSPromoButton>(registry, "HSPromoButton");
    // The name is typed out again instead of being taken from the class's ClassName constant. Here
    // both read "UICoinDisplay"; a rename has to change the two together.
    RegisterComponentOnce<UICoinDisplay>(registry, "UICoinDisplay");
    RegisterComponentOnce<UISimpleCoinDisplay>(registry, "UISimpleCoinDisplay");
    RegisterComponentOnce<UIEnergyCounter>(registry, "UIEnergyCounter");
    RegisterComponentOnce<UILifeTimer>(registry, "UILifeTimer");
    RegisterComponentOnce<UILifeCounter>(registry, "UILifeCounter");
    RegisterComponentOnce<UIABIdentificators>(registry, "UIABIdentificators");
    RegisterComponentOnce<UIVersionDisplay>(registry, "UIVersionDisplay");
    RegisterComponentOnce<UIUserIdDisplay>(registry, "UIUserIdDisplay");
    RegisterComponentOnce<UIGameAccessSwitch>(registry, "UIGameAccessSwitch");
    // Further readouts are registered by a function of their own on the same registry, so a caller
    // needs just this one call.
    RegisterDevReadoutComponents(registry);
}

}  // namespace ui
