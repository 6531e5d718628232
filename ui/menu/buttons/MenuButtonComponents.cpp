/*
 * Ties the menu button classes to the names they are registered under, in one pass over the given
 * registry. It keeps no state of its own. The calls fall in two groups: those made in each build,
 * and those compiled only when GAME_DEVELOPER_BUILD is set. The includes follow the same split, so
 * a developer class is not even declared through this list in a player's build.
 */
#include "ui/menu/buttons/MenuButtonComponents.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/version/UpdateManager.h"
#include "core/runtime/GameVersion.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/bot/BotSystem.h"
#include "devtools/devmode/DevModeManager.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/wallet/StarManager.h"
#include "online/backend/INetworkManager.h"
#include "online/community/HelpManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/LevelGroupHandler.h"
#include "online/packs/PackManager.h"
#include "platform/di/ComponentRegistration.h"
#include "save/ISaveManager.h"
#include "fx/audio/AudioSettings.h"
#include "meta/economy/IEnergyManager.h"
#include "platform/di/DiContainer.h"
#include "ui/menu/buttons/UIChallengeButton.h"
#include "ui/menu/buttons/dev/UIDevButtonsHolder.h"
#include "app/text/LocalizationSystem.h"
#include "ui/menu/buttons/actions/FontSizeHandler.h"
#include "ui/menu/buttons/actions/UIFacebookLogin.h"
#include "ui/menu/buttons/actions/UIMarketButton.h"
#include "ui/menu/buttons/actions/UIMusicButton.h"
#include "ui/menu/buttons/actions/UISoundButton.h"
#include "ui/menu/buttons/actions/UIRestoreEnergyButton.h"
#include "ui/menu/buttons/actions/UISaleMarker.h"
#include "meta/store/sales/ISaleManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/menu/buttons/UIChallengeGiftButton.h"
#include "ui/menu/buttons/UIChangeButton.h"
#include "ui/menu/buttons/UIChangeLevelType.h"
#include "ui/menu/buttons/UILevelSwitchButton.h"
#include "ui/menu/buttons/UIPlayButton.h"
#include "ui/menu/buttons/UIPreviousLevelButton.h"
#include "ui/menu/buttons/UIRandomLevelButton.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

#if GAME_DEVELOPER_BUILD
#include "ui/menu/buttons/dev/UIDevAutoPlayButton.h"
#include "ui/menu/buttons/dev/UIDevAutoRestartButton.h"
#include "ui/menu/buttons/dev/UIDevCommandButton.h"
#include "ui/menu/buttons/dev/UIDevResetHelpTimeButton.h"
#include "ui/menu/buttons/dev/UIDevSelectLevel.h"
#include "ui/menu/buttons/dev/UIDevStarsButton.h"
#include "ui/menu/buttons/dev/UIGetGemsButton.h"
#include "ui/menu/buttons/dev/UIResetPacksButton.h"
#include "ui/menu/buttons/dev/UIDevABCTestButtons.h"
#include "ui/menu/buttons/dev/UIDevABTestButtons.h"
#include "ui/menu/buttons/dev/UIDevMultipleTestButtons.h"
#endif

namespace ui {

// Adding a button takes two edits here: its header among the includes and a line in the body. The
// header of a developer button belongs inside the guarded include block and its line inside the
// guarded part below; if only the include is guarded, a player's build stops compiling.
void RegisterMenuButtonComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    // The type and the string are passed separately, so a name that does not match its class still
    // compiles. Rename both together; UIChallengeButton, for one, also holds the same text in its
    // ClassName constant.
    RegisterComponentOnce<UIPlayButton>(registry, "UIPlayButton");
    RegisterComponentOnce<UIChallengeButton>(registry, "UIChallengeButton");
    RegisterComponentOnce<UIChallengeGiftButton>(registry, "UIChallengeGiftButton");
    RegisterComponentOnce<UILevelSwitchButton>(registry, "UILevelSwitchButton");
    RegisterComponentOnce<UIPreviousLevelButton>(registry, "UIPreviousLevelButton");
    RegisterComponentOnce<UIRandomLevelButton>(registry, "UIRandomLevelButton");
    RegisterComponentOnce<UIChangeLevelType>(registry, "UIChangeLevelType");
    RegisterComponentOnce<UIChangeButton>(registry, "UIChangeButton");
    // Despite its name this one stands outside the developer guard, as does its include, so the
    // holder is registered in a player's build too, while the developer buttons below are not.
    RegisterComponentOnce<UIDevButtonsHolder>(registry, "UIDevButtonsHolder");
    RegisterComponentOnce<UIMusicButton>(registry, "UIMusicButton");
    RegisterComponentOnce<UISoundButton>(registry, "UISoundButton");
    RegisterComponentOnce<UIRestoreEnergyButton>(registry, "UIRestoreEnergyButton");
    RegisterComponentOnce<FontSizeHandler>(registry, "FontSizeHandler");
    RegisterComponentOnce<UIMarketButton>(registry, "UIMarketButton");
    RegisterComponentOnce<UIFacebookLogin>(registry, "UIFacebookLogin");
    RegisterComponentOnce<UISaleMarker>(registry, "UISaleMarker");
#if GAME_DEVELOPER_BUILD
    // From here to the end of the guard nothing exists in a player's build, so code compiled there
    // must not count on these names being registered.
    RegisterComponentOnce<UIDevAutoPlayButton>(registry, "UIDevAutoPlayButton");
    RegisterComponentOnce<UIDevAutoRestartButton>(registry, "UIDevAutoRestartButton");
    RegisterComponentOnce<UIDevCommandButton>(registry, "UIDevCommandButton");
    RegisterComponentOnce<UIDevResetHelpTimeButton>(registry, "UIDevResetHelpTimeButton");
    RegisterComponentOnce<UIDevSelectLevel>(registry, "UIDevSelectLevel");
    RegisterComponentOnce<UIDevStarsButton>(registry, "UIDevStarsButton");
    RegisterComponentOnce<UIGetGemsButton>(registry, "UIGetGemsButton");
    RegisterComponentOnce<UIResetPacksButton>(registry, "UIResetPacksButton");
    // The next three are the single test buttons, and the plural names after them are separate
    // classes with their own registrations. The names differ by one letter, so check both the type
    // and the string when editing. No include is named after the singular classes; their
    // declarations arrive through the other headers.
    RegisterComponentOnce<UIDevABTestButton>(registry, "UIDevABTestButton");
    RegisterComponentOnce<UIDevABCTestButton>(registry, "UIDevABCTestButton");
    RegisterComponentOnce<UIDevMultipleTestButton>(registry, "UIDevMultipleTestButton");
    RegisterComponentOnce<UIDevABTestButtons>(registry, "UIDevABTestButtons");
    RegisterComponentOnce<UIDevABCTestButtons>(registry, "UIDevABCTestButtons");
    RegisterComponentOnce<UIDevMultipleTestButtons>(registry, "UIDevMultipleTestButtons");
#endif
}

}  // namespace ui
