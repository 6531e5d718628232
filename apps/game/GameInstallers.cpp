/*
 * Fills the table that leads from the installer names in scene content to the installers
 * themselves. An entry pairs a name with a type, or with a lambda where the installer needs an
 * argument, a setting or a value from GameServices. GameInstallers calls no InstallBindings
 * itself; it only hands the finished table back. The project, a level scene and the menu scene
 * share this one table, and each context picks its installers from it by name.
 */
#include "apps/game/GameInstallers.h"

#include "apps/game/ClipboardInstaller.h"
#include "apps/game/GameStateLog.h"
#include "apps/game/LevelWindowServicesInstaller.h"

#include "app/async/AsyncProcessorInstaller.h"
#include "app/pause/BackButtonHandlerInstaller.h"
#include "app/cameras/CameraManagerInstaller.h"
#include "app/config/ConfigurationManagerInstaller.h"
#include "app/context/ContextLeakDetectionSystemInstaller.h"
#include "app/transitions/FadeManagerInstaller.h"
#include "app/access/GameAccessManagerInstaller.h"
#include "app/context/GameContextLeakDetectionInstaller.h"
#include "app/flow/GameManagerInstaller.h"
#include "app/input/InputManagerInstaller.h"
#include "app/flow/LevelFlowSignalsInstaller.h"
#include "app/text/LocalizationSystemInstaller.h"
#include "app/context/MenuContextLeakDetectionInstaller.h"
#include "app/scenes/SceneManagerInstaller.h"
#include "app/access/StubManagerInstaller.h"
#include "app/input/SwipeInputManagerInstaller.h"
#include "app/transitions/TransitionManagerInstaller.h"
#include "app/version/UpdateMessageManagerInstaller.h"
#include "app/version/VersionManagerInstaller.h"
#include "analytics/core/AnalyticsInstaller.h"
#include "analytics/core/AnalyticsLevelContextInstaller.h"
#include "core/logging/LogSystemInstaller.h"
#include "devtools/bot/BotSystemInstaller.h"
#include "devtools/devmode/CheatSystemInstaller.h"
#include "devtools/devmode/DevModeManagerInstaller.h"
#include "devtools/devmode/DevModeUIHandlerInstaller.h"
#include "devtools/devmode/DevModeResourcesHandlerInstaller.h"
#include "devtools/devmode/DevModeUberHammerHandlerInstaller.h"
#include "devtools/devmode/VisualDebugManagerInstaller.h"
#include "devtools/diagnostics/ProfilerManagerInstaller.h"
#include "fx/effects/EffectsInstaller.h"
#include "fx/effects/project/ProjectEffectsInstaller.h"
#include "fx/light/LightSystemInstaller.h"
#include "fx/audio/AmbientManagerInstaller.h"
#include "fx/audio/AudioManagerInstaller.h"
#include "fx/audio/AudioSettingsInstaller.h"
#include "fx/audio/MusicManagerInstaller.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/check/LevelContentCheckInstaller.h"
#include "level/tasks/completed/LevelCompletedInstaller.h"
#include "level/tasks/deadlock/DeadlockManagerInstaller.h"
#include "level/tasks/difficulty/DifficultyManagerInstaller.h"
#include "level/tasks/goals/GoalManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsManagerInstaller.h"
#include "level/tasks/manager/TaskManagerInstaller.h"
#include "level/tasks/registry/InteractableManagerInstaller.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/sublevels/SubLevelManagerInstaller.h"
#include "level/decoration/depth/AlignManagerInstaller.h"
#include "level/tasks/timer/TimeManagerInstaller.h"
#include "level/workers/buildings/BuildingManagerInstaller.h"
#include "level/workers/manager/WorkerManagerInstaller.h"
#include "meta/economy/boosters/BoosterManagerInstaller.h"
#include "meta/economy/boosters/BoosterSceneHandlerInstaller.h"
#include "platform/engine/scene/Template.h"
#include "meta/economy/lives/EnergyManagerInstaller.h"
#include "meta/economy/lives/EnergyStorageManagerInstaller.h"
#include "meta/economy/lives/LifesManagerInstaller.h"
#include "meta/economy/wallet/CoinManagerInstaller.h"
#include "meta/economy/wallet/CoinMarketInstaller.h"
#include "meta/economy/wallet/CurrencyManagerInstaller.h"
#include "meta/economy/wallet/EconomicSystemInstaller.h"
#include "meta/store/PremiumMarketInstaller.h"
#include "meta/store/ads/AdSystemInstaller.h"
#include "meta/store/sales/SaleManagerInstaller.h"
#include "meta/economy/wallet/StarManagerInstaller.h"
#include "meta/rewards/achievements/AchievementSystemInstaller.h"
#include "meta/events/EventManagerInstaller.h"
#include "meta/rewards/chests/ChestManagerInstaller.h"
#include "meta/rewards/daily/DailyRewardsManagerInstaller.h"
#include "meta/rewards/promo/CrossPromoButtonManagerInstaller.h"
#include "online/backend/BackendManagerInstaller.h"
#include "online/community/ClansManagerInstaller.h"
#include "online/community/notifications/LocalNotificationSystemInstaller.h"
#include "online/community/ProfileManagerInstaller.h"
#include "online/community/social/SocialSystemInstaller.h"
#include "online/community/support/HelpshiftSystemInstaller.h"
#include "online/network/CacheableDownloadHandlerInstaller.h"
#include "online/network/NetworkTimeManagerInstaller.h"
#include "online/packs/PackManagerInstaller.h"
#include "online/packs/ResourceGuardInstaller.h"
#include "online/remote/abtests/ABTestManagerInstaller.h"
#include "online/remote/surveys/SurveyManagerInstaller.h"
#include "online/web/DatabaseManagerInstaller.h"
#include "save/SaveManagerInstaller.h"
#include "story/comics/ComicsBubbleWindowInstaller.h"
#include "meta/rewards/tutorials/MenuTutorialManagerInstaller.h"
#include "meta/rewards/challenge/ChallengeManagerInstaller.h"
#include "meta/rewards/rate/RateManagerInstaller.h"
#include "meta/events/EventHalloweenEvidenceInstaller.h"
#include "meta/events/EventLifecycleHandlerInstaller.h"
#include "ui/menu/events/MenuEventsInstaller.h"
#include "ui/menu/events/HomeScreenPoolsInstaller.h"
#include "meta/rewards/desktop/SteamDlcManagerInstaller.h"
#include "story/comics/ComicsManagerInstaller.h"
#include "story/tutorials/TutorialWindowInstaller.h"
#include "story/dialogues/DialogueSystemInstaller.h"
#include "story/dialogues/MenuDialogueSystemInstaller.h"
#include "ui/framework/canvases/CircleFadeUppergroundInstaller.h"
#include "ui/framework/markers/GoalAttentionManagerInstaller.h"
#include "ui/framework/markers/TaskMarkerInstaller.h"
#include "ui/framework/text/TextLinkInstaller.h"
#include "ui/framework/canvases/UIGameCanvasInstaller.h"
#include "ui/framework/canvases/UIGlobalCanvasInstaller.h"
#include "ui/framework/canvases/UISubCanvasInstaller.h"
#include "ui/hud/bars/producing/ProducingBarInstaller.h"
#include "ui/hud/bars/producing/WorkerProducingBarInstaller.h"
#include "ui/hud/bars/timers/RoundBarInstaller.h"
#include "ui/hud/bars/timers/RestoreableBarInstaller.h"
#include "ui/hud/bars/timers/CooldownBarInstaller.h"
#include "ui/hud/bars/workers/InteractionBarInstaller.h"
#include "ui/hud/bars/workers/DroppableBarInstaller.h"
#include "ui/hud/bars/workers/TapableBarInstaller.h"
#include "ui/hud/bars/workers/MultiplyBarInstaller.h"
#include "ui/hud/cancel/CancelButtonInstaller.h"
#include "ui/hud/chooser/UISelectableResourcesManagerInstaller.h"
#include "ui/hud/hints/UIHintManagerInstaller.h"
#include "ui/windows/installers/GameWindowManagerInstaller.h"
#include "ui/menu/HomeScreenInstaller.h"
#include "ui/menu/tabs/TabsManagerInstaller.h"
#include "ui/menu/chests/LevelChestScroller.h"
#include "ui/menu/chests/UIAdChest.h"
#include "ui/menu/chests/UILevelChestOld.h"
#include "ui/menu/chests/UIStarChest.h"
#include "ui/menu/chests/UISuperAdChest.h"
#include "ui/menu/counters/UICoinDisplay.h"
#include "ui/menu/buttons/dev/UIDevABCTestButtonInstaller.h"
#include "ui/menu/buttons/dev/UIDevABTestButtonInstaller.h"
#include "ui/menu/buttons/dev/UIDevMultipleTestButtonInstaller.h"
#include "ui/menu/counters/UILifeCounter.h"
#include "ui/menu/chests/UiDailyRewardChest.h"
#include "ui/menu/tabs/MenuBackground.h"
#include "ui/windows/installers/MenuWindowManagerInstaller.h"
#include "ui/windows/rewards/AchievementWindowInstaller.h"
#include "ui/menu/floating/FloatingChestsWindowInstaller.h"
#include "ui/windows/events/story/EventHalloweenInstallers.h"
#include "ui/windows/installers/WindowManagerInstaller.h"

namespace apps::game {

// Builds the registry as a local and returns it by value. The services are read only during this
// call: the lambdas below keep copies of the members they need, so the caller's GameServices may
// be gone by the time an installer is made.
platform::di::InstallerRegistry GameInstallers(const GameServices& services) {
    platform::di::InstallerRegistry installers;
    // In this form the type says what is made and the string is the name it is found under. The
    // compiler checks the type but not the string, so a misspelt name still builds and no longer
    // matches the content. Renaming a class therefore means keeping the string, or changing the
    // content with it.
    installers.Register<app::VersionManagerInstaller>("VersionManagerInstaller");
    installers.Register<core::LogSystemInstaller>("LogSystemInstaller");
    // The autoplay run looks up save::ISaveManager in the project container to learn the number of
    // the level being played. Without that binding its report gives every level as 0.
    installers.Register<save::SaveManagerInstaller>("SaveManagerInstaller");
    installers.Register<app::AsyncProcessorInstaller>("AsyncProcessorInstaller");
    installers.Register<devtools::CheatSystemInstaller>("CheatSystemInstaller");
    installers.Register<app::LocalizationSystemInstaller>("LocalizationSystemInstaller");
    installers.Register<app::ConfigurationManagerInstaller>("ConfigurationManagerInstaller");
    installers.Register<online::ABTestManagerInstaller>("ABTestManagerInstaller");
    // A lambda is used because this constructor takes an argument: the FromAsset tag selects which
    // constructor runs. The window managers of the level and the menu scene and the tabs manager
    // further down follow the same pattern, each with the tag of its own class.
    installers.Register("WindowManagerInstaller", [] {
        // The result is converted to a pointer to the base class, so every lambda of this table
        // returns the same type whatever installer it makes.
        return std::unique_ptr<platform::di::Installer>(
            std::make_unique<ui::WindowManagerInstaller>(ui::WindowManagerInstaller::FromAsset{}));
    });
    // Sound: the switches, the audio manager with its players and sound handlers, the music.
    installers.Register<fx::AudioSettingsInstaller>("AudioSettingsInstaller");
    installers.Register<fx::AudioManagerInstaller>("AudioManagerInstaller");
    installers.Register<fx::MusicManagerInstaller>("MusicManagerInstaller");
    // Copies the one setting it needs instead of capturing the services, which are a reference
    // parameter and would dangle after the return.
    installers.Register("AnalyticsInstaller", [record = services.recordAnalytics] {
        auto installer = std::make_unique<analytics::AnalyticsInstaller>();
        // Has to happen while the pointer still has its own type; the base class pointer returned
        // below no longer offers RecordEvents. When the setting is off, the installer is returned
        // as it was constructed.
        if (record) installer->RecordEvents();
        // A unique_ptr cannot be copied, so the named local has to be moved into the base class
        // pointer.
        return std::unique_ptr<platform::di::Installer>(std::move(installer));
    });
    installers.Register<app::LevelFlowSignalsInstaller>("LevelFlowSignalsInstaller");
    installers.Register<meta::BoosterManagerInstaller>("BoosterManagerInstaller");
    installers.Register<meta::ChestManagerInstaller>("ChestManagerInstaller");
    installers.Register<meta::CrossPromoButtonManagerInstaller>("CrossPromoButtonManagerInstaller");
    installers.Register<meta::DailyRewardsManagerInstaller>("DailyRewardsManagerInstaller");
    installers.Register<meta::AchievementSystemInstaller>("AchievementSystemInstaller");
    installers.Register<meta::EventManagerInstaller>("EventManagerInstaller");
    // Written without a namespace because it belongs to apps::game, like this function. It comes
    // from GameStateLog.h, so its header is not named after the installer.
    installers.Register<GameStateLogInstaller>("GameStateLogInstaller");
    // The same word names the settings file "settings/GameManagerInstaller.json", in which the
    // autoplay run shortens the main line. The registered name and the file are separate strings,
    // so a rename has to cover both.
    installers.Register<app::GameManagerInstaller>("GameManagerInstaller");
    installers.Register<app::BackButtonHandlerInstaller>("BackButtonHandlerInstaller");
    installers.Register<app::GameAccessManagerInstaller>("GameAccessManagerInstaller");
    // The value of services.signalReport goes into the constructor, not through a setter as with
    // the analytics installer. It is fixed when the table is built; a later change to the services
    // does not reach it.
    installers.Register("ContextLeakDetectionSystemInstaller", [signalCounts = services.signalReport] {
        return std::unique_ptr<platform::di::Installer>(
            std::make_unique<app::ContextLeakDetectionSystemInstaller>(signalCounts));
    });
    // The level and the menu scene have leak detection entries of their own, apart from the
    // project-wide one above, because the three are different types under different names.
    installers.Register<app::GameContextLeakDetectionInstaller>("GameContextLeakDetectionInstaller");
    installers.Register<app::MenuContextLeakDetectionInstaller>("MenuContextLeakDetectionInstaller");
    // The global canvas, the game canvas and the sub canvas are three entries with similar names
    // in different parts of this table. A context that lists the wrong one still finds an
    // installer, so the mix-up shows only in what gets bound.
    installers.Register<ui::UIGlobalCanvasInstaller>("UIGlobalCanvasInstaller");
    installers.Register<app::CameraManagerInstaller>("CameraManagerInstaller");
    installers.Register<app::TransitionManagerInstaller>("TransitionManagerInstaller");
    installers.Register<app::FadeManagerInstaller>("FadeManagerInstaller");
    // The reward effects on the overlay canvas: icon flights and win stars.
    installers.Register<fx::ProjectEffectsInstaller>("ProjectEffectsInstaller");
    // The network state, the backend connection (with the inbox), the clan
    // service, the profile, the server clock, the cached download and the web
    // service connection (with the random names).
    installers.Register<online::ResourceGuardInstaller>("ResourceGuardInstaller");
    // A developer tool that sits among the online entries. The position in this list does not tell
    // which module a type belongs to; its namespace does.
    installers.Register<devtools::VisualDebugManagerInstaller>("VisualDebugManagerInstaller");
    installers.Register<online::PackManagerInstaller>("PackManagerInstaller");
    installers.Register<online::BackendManagerInstaller>("BackendManagerInstaller");
    installers.Register<online::SocialSystemInstaller>("SocialSystemInstaller");
    // The autoplay run needs devtools::BotSystem and devtools::BotController from the project
    // container. If the first cannot be resolved, the run waits until its limit for the menu and
    // ends as not loaded; without the second, a level past its time cannot be given up.
    installers.Register<devtools::BotSystemInstaller>("BotSystemInstaller");
    installers.Register<online::ClansManagerInstaller>("ClansManagerInstaller");
    installers.Register<online::ProfileManagerInstaller>("ProfileManagerInstaller");
    installers.Register<online::NetworkTimeManagerInstaller>("NetworkTimeManagerInstaller");
    installers.Register<online::LocalNotificationSystemInstaller>("LocalNotificationSystemInstaller");
    // Energy, its storage and the lives are registered separately, so a context that needs all of
    // them has to list all three names.
    installers.Register<meta::EnergyManagerInstaller>("EnergyManagerInstaller");
    installers.Register<meta::EnergyStorageManagerInstaller>("EnergyStorageManagerInstaller");
    installers.Register<meta::LifesManagerInstaller>("LifesManagerInstaller");
    installers.Register<online::CacheableDownloadHandlerInstaller>("CacheableDownloadHandlerInstaller");
    installers.Register<online::DatabaseManagerInstaller>("DatabaseManagerInstaller");
    // SceneManagerInstaller and SaveManagerInstaller differ by a few letters and live in different
    // namespaces. The string has to follow the type in the angle brackets, as nothing ties the two
    // together.
    installers.Register<app::SceneManagerInstaller>("SceneManagerInstaller");
    installers.Register<app::InputManagerInstaller>("InputManagerInstaller");
    installers.Register<app::SwipeInputManagerInstaller>("SwipeInputManagerInstaller");
    installers.Register<app::UpdateMessageManagerInstaller>("UpdateMessageManagerInstaller");
    installers.Register<app::StubManagerInstaller>("StubManagerInstaller");
    // What the project keeps of the levels: their records, the won levels, the assists.
    installers.Register<devtools::DevModeManagerInstaller>("DevModeManagerInstaller");
    installers.Register<devtools::ProfilerManagerInstaller>("ProfilerManagerInstaller");
    installers.Register<devtools::DevModeUIHandlerInstaller>("DevModeUIHandlerInstaller");
    installers.Register<devtools::DevModeResourcesHandlerInstaller>("DevModeResourcesHandlerInstaller");
    installers.Register<devtools::DevModeUberHammerHandlerInstaller>("DevModeUberHammerHandlerInstaller");
    installers.Register<meta::EconomicSystemInstaller>("EconomicSystemInstaller");
    installers.Register<meta::CoinManagerInstaller>("CoinManagerInstaller");
    installers.Register<meta::StarManagerInstaller>("StarManagerInstaller");
    installers.Register<meta::CoinMarketInstaller>("CoinMarketInstaller");
    installers.Register<meta::CurrencyManagerInstaller>("CurrencyManagerInstaller");
    installers.Register<meta::PremiumMarketInstaller>("PremiumMarketInstaller");
    installers.Register<meta::SaleManagerInstaller>("SaleManagerInstaller");
    installers.Register<meta::AdSystemInstaller>("AdSystemInstaller");
    installers.Register<level::LevelSettingsManagerInstaller>("LevelSettingsManagerInstaller");
    installers.Register<level::LevelCompletedInstaller>("LevelCompletedInstaller");
    installers.Register<level::DifficultyManagerInstaller>("DifficultyManagerInstaller");
    // Another type of apps::game itself, hence no namespace; its header is included at the top
    // with those of this folder.
    installers.Register<LevelWindowServicesInstaller>("LevelWindowServicesInstaller");
    installers.Register<story::DialogueSystemInstaller>("DialogueSystemInstaller");
    // Separate from DialogueSystemInstaller above; listing one name does not bring in the other.
    installers.Register<story::MenuDialogueSystemInstaller>("MenuDialogueSystemInstaller");
    installers.Register<story::ComicsManagerInstaller>("ComicsManagerInstaller");
    installers.Register<meta::MenuTutorialManagerInstaller>("MenuTutorialManagerInstaller");
    installers.Register<meta::ChallengeManagerInstaller>("ChallengeManagerInstaller");
    installers.Register<meta::RateManagerInstaller>("RateManagerInstaller");
    installers.Register<meta::SteamDlcManagerInstaller>("SteamDlcManagerInstaller");
    installers.Register<meta::EventLifecycleHandlerInstaller>("EventLifecycleHandlerInstaller");
    installers.Register<meta::EventHalloweenEvidenceInstaller>("EventHalloweenEvidenceInstaller");
    installers.Register<ui::MenuEventsInstaller>("MenuEventsInstaller");
    installers.Register<ui::HomeScreenPoolsInstaller>("HomeScreenPoolsInstaller");
    installers.Register<online::SurveyManagerInstaller>("SurveyManagerInstaller");
    // The support service (its SDK's device log is the buffered log handler's).
    installers.Register<online::HelpshiftSystemInstaller>("HelpshiftSystemInstaller");
    // A level scene's context (its "GameSceneContext" object names them).
    installers.Register("GameWindowManagerInstaller", [] {
        // Makes the level scene's window manager. It is a different class from the project's
        // WindowManagerInstaller, and the FromAsset tag has to be the one nested in this class.
        return std::unique_ptr<platform::di::Installer>(
            std::make_unique<ui::GameWindowManagerInstaller>(ui::GameWindowManagerInstaller::FromAsset{}));
    });
    installers.Register<fx::EffectsInstaller>("EffectsInstaller");
    installers.Register<fx::AmbientManagerInstaller>("AmbientManagerInstaller");
    installers.Register<level::SubLevelManagerInstaller>("SubLevelManagerInstaller");
    installers.Register<fx::LightSystemInstaller>("LightSystemInstaller");
    // The templates are loaded inside the lambda, so they are read when a context asks for this
    // installer and not while the table is being built. The three loads are arguments of one call
    // and may run in any order, so none may depend on another. Their positions matter: swapping
    // two names would still compile, as all three have the same type.
    installers.Register("BoosterSceneHandlerInstaller", [] {
        // The fireworks strike's and the vans' tap resource; the live events' item and evidence.
        return std::unique_ptr<platform::di::Installer>(std::make_unique<meta::BoosterSceneHandlerInstaller>(
            platform::engine::Template::Load("TapResource"), platform::engine::Template::Load("EventItemTap"),
            platform::engine::Template::Load("EvidenceTap")));
    });
    installers.Register<level::AlignManagerInstaller>("AlignManagerInstaller");
    installers.Register<level::BuildingManagerInstaller>("BuildingManagerInstaller");
    installers.Register<level::WorkerManagerInstaller>("WorkerManagerInstaller");
    installers.Register<level::InteractableManagerInstaller>("InteractableManagerInstaller");
    installers.Register<level::ResourceManagerInstaller>("ResourceManagerInstaller");
    // The autoplay run reads the full time of a level from level::TimeManager in the level scene's
    // container. Where that cannot be resolved, no give-up time is set, and a level that never
    // ends is not cut short.
    installers.Register<level::TimeManagerInstaller>("TimeManagerInstaller");
    installers.Register<analytics::AnalyticsLevelContextInstaller>("AnalyticsLevelContextInstaller");
    installers.Register<level::GoalManagerInstaller>("GoalManagerInstaller");
    installers.Register<level::TaskManagerInstaller>("TaskManagerInstaller");
    installers.Register<level::CancelManagerInstaller>("CancelManagerInstaller");
    installers.Register<level::DeadlockManagerInstaller>("DeadlockManagerInstaller");
    installers.Register<level::LevelContentCheckInstaller>("LevelContentCheckInstaller");
    // From here on, entries for the level's interface are mixed with two that take something from
    // the program: the link opener and the clipboard.
    installers.Register<ui::UIGameCanvasInstaller>("UIGameCanvasInstaller");
    installers.Register<ui::GoalAttentionManagerInstaller>("GoalAttentionManagerInstaller");
    // The opener is copied into the lambda, so links go to what the program supplied when it built
    // the table.
    installers.Register("TextLinkInstaller", [opener = services.urlOpener] {
        auto installer = std::make_unique<ui::TextLinkInstaller>();
        // Set before the pointer is turned into one of the base class, which has no such method.
        // The captured opener is constant inside the lambda and is not used up, so a further
        // installer made from this entry gets the same one.
        installer->UseUrlOpener(opener);
        return std::unique_ptr<platform::di::Installer>(std::move(installer));
    });
    // The copied pointer shares ownership, so the registry keeps the program's clipboard alive. An
    // empty pointer is a valid value: the installer then binds the recording clipboard, as in a
    // headless game.
    installers.Register("ClipboardInstaller", [clipboard = services.clipboard] {
        return std::unique_ptr<platform::di::Installer>(std::make_unique<ClipboardInstaller>(clipboard));
    });
    // The bars that follow each have an entry of their own, with headers spread over the
    // producing, timers and workers folders. A new kind of bar needs its include at the top as
    // well as its line here.
    installers.Register<ui::ProducingBarInstaller>("ProducingBarInstaller");
    installers.Register<ui::WorkerProducingBarInstaller>("WorkerProducingBarInstaller");
    installers.Register<ui::RoundBarInstaller>("RoundBarInstaller");
    installers.Register<ui::RestoreableBarInstaller>("RestoreableBarInstaller");
    installers.Register<ui::CooldownBarInstaller>("CooldownBarInstaller");
    installers.Register<ui::InteractionBarInstaller>("InteractionBarInstaller");
    installers.Register<ui::DroppableBarInstaller>("DroppableBarInstaller");
    installers.Register<ui::TapableBarInstaller>("TapableBarInstaller");
    installers.Register<ui::MultiplyBarInstaller>("MultiplyBarInstaller");
    installers.Register<ui::TaskMarkerInstaller>("TaskMarkerInstaller");
    // CancelButtonInstaller is the button of the interface; CancelManagerInstaller further up is a
    // level type. Both names have to be listed where both are wanted.
    installers.Register<ui::CancelButtonInstaller>("CancelButtonInstaller");
    installers.Register<ui::UISelectableResourcesManagerInstaller>("UISelectableResourcesManagerInstaller");
    installers.Register<ui::UIHintManagerInstaller>("UIHintManagerInstaller");
    installers.Register<story::ComicsBubbleWindowInstaller>("ComicsBubbleWindowInstaller");
    // Not the same as MenuTutorialManagerInstaller above, which comes from the meta module; this
    // one belongs to the story module.
    installers.Register<story::TutorialWindowInstaller>("TutorialWindowInstaller");
    // The menu scene's context.
    installers.Register<ui::UISubCanvasInstaller>("UISubCanvasInstaller");
    installers.Register<ui::CircleFadeUppergroundInstaller>("CircleFadeUppergroundInstaller");
    installers.Register<ui::AchievementWindowInstaller>("AchievementWindowInstaller");
    installers.Register("MenuWindowManagerInstaller", [] {
        // The menu's counterpart of the level's window manager. The two can share this table
        // because their names differ.
        return std::unique_ptr<platform::di::Installer>(
            std::make_unique<ui::MenuWindowManagerInstaller>(ui::MenuWindowManagerInstaller::FromAsset{}));
    });
    installers.Register<ui::HomeScreenInstaller>("HomeScreenInstaller");
    // Needs a lambda only for the FromAsset argument. It captures nothing, so the entry does not
    // depend on the services.
    installers.Register("TabsManagerInstaller", [] {
        return std::unique_ptr<platform::di::Installer>(
            std::make_unique<ui::TabsManagerInstaller>(ui::TabsManagerInstaller::FromAsset{}));
    });
    // The menu's background and its chests; the level chest scroller, which no shipped scene lists.
    installers.Register<ui::MenuBackgroundInstaller>("MenuBackgroundInstaller");
    // No include is named after this installer or the other chest installers below; they come in
    // through the headers of the chests themselves in ui/menu/chests.
    installers.Register<ui::UIStarChestInstaller>("UIStarChestInstaller");
    installers.Register<ui::UISuperAdChestInstaller>("UISuperAdChestInstaller");
    // The menu's coin counter and life panel.
    installers.Register<ui::UICoinDisplayInstaller>("UICoinDisplayInstaller");
    installers.Register<ui::UILifeCounterInstaller>("UILifeCounterInstaller");
    // The A/B test buttons of developer builds (a player's build binds nothing for them).
    installers.Register<ui::UIDevABTestButtonInstaller>("UIDevABTestButtonInstaller");
    installers.Register<ui::UIDevABCTestButtonInstaller>("UIDevABCTestButtonInstaller");
    installers.Register<ui::UIDevMultipleTestButtonInstaller>("UIDevMultipleTestButtonInstaller");
    // A different entry from UISuperAdChestInstaller above; the names differ by one word, and each
    // makes its own type.
    installers.Register<ui::UIAdChestInstaller>("UIAdChestInstaller");
    // The chest header behind this name is UILevelChestOld.h, while neither the type nor the
    // registered name carries the "Old".
    installers.Register<ui::UILevelChestInstaller>("UILevelChestInstaller");
    // Spelled "Ui" in both the type and the string, unlike the "UI" of its neighbours. Evening out
    // the spelling of the string would part it from content that uses this one.
    installers.Register<ui::UiDailyRewardChestInstaller>("UiDailyRewardChestInstaller");
    installers.Register<ui::LevelChestScrollerInstaller>("LevelChestScrollerInstaller");
    // The live events' story windows; the floating chests, which no shipped scene lists.
    installers.Register<ui::EventHalloweenBriefingWindowInstaller>("EventHalloweenBriefingWindowInstaller");
    // The event windows take their types from the single header EventHalloweenInstallers.h, yet
    // each is registered by itself, so a scene can list one window without the others.
    installers.Register<ui::EventHalloweenChooseCharacterWindowInstaller>("EventHalloweenChooseCharacterWindowInstaller");
    installers.Register<ui::EventHalloweenWinWindowInstaller>("EventHalloweenWinWindowInstaller");
    installers.Register<ui::FloatingChestsWindowInstaller>("FloatingChestsWindowInstaller");
    // Nothing in the returned table points back into this function: the lambdas own their copies
    // or capture nothing.
    return installers;
}

}  // namespace apps::game
