/*
 * Ties the event windows, their story and strike5 variants and the widgets inside them to the
 * component names that templates use. One function does all of it on the registry it is given and
 * keeps no state of its own. Some manager types are only forward-declared in the component
 * headers, such as those EventWindowSkin takes in Construct, and the includes here supply their
 * full definitions where the registration templates are instantiated.
 */
#include "ui/windows/events/EventWindowComponents.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/IBundleProvider.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/PackManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/windows/events/EventChestSet.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/EventWindowSkin.h"
#include "ui/windows/events/RewardItem.h"
#include "ui/windows/events/strike5/EventStrike5MapWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/events/strike5/LevelStrike5Button.h"
#include "ui/windows/events/strike5/Strike5Slot.h"
#include "ui/windows/events/story/DialogueSubWindow.h"
#include "ui/windows/events/story/EventHalloweenBriefingWindow.h"
#include "ui/windows/events/story/EventHalloweenChooseCharacterWindow.h"
#include "ui/windows/events/story/EventHalloweenWinWindow.h"
#include "ui/windows/events/story/HalloweenEvidanceView.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"
#include "online/community/LeaderboardManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

// Each string repeats its class name exactly, and for EventWindowSkin also its ClassName constant,
// so a rename has to change them together. EventWindow itself is absent, as only the windows built
// on it and their parts are listed.
void RegisterEventWindowComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<RewardItem>(registry, "RewardItem");
    platform::di::RegisterComponentOnce<EventChestSetSlot>(registry, "EventChestSetSlot");
    platform::di::RegisterComponentOnce<EventChestSet>(registry, "EventChestSet");
    platform::di::RegisterComponentOnce<EventWindowSkin>(registry, "EventWindowSkin");
    // A new event window needs a line here and, if it brings its own WindowParams type and uses
    // the base OnShowBegin, an entry in EventWindowParamsOf as well.
    platform::di::RegisterComponentOnce<EventCollectWindow>(registry, "EventCollectWindow");
    platform::di::RegisterComponentOnce<EventStrike5Window>(registry, "EventStrike5Window");
    platform::di::RegisterComponentOnce<EventStrike5MapWindow>(registry, "EventStrike5MapWindow");
    platform::di::RegisterComponentOnce<LevelStrike5Button>(registry, "LevelStrike5Button");
    platform::di::RegisterComponentOnce<Strike5Slot>(registry, "Strike5Slot");
    platform::di::RegisterComponentOnce<EventHalloweenBriefingWindow>(registry, "EventHalloweenBriefingWindow");
    platform::di::RegisterComponentOnce<EventHalloweenChooseCharacterWindow>(registry, "EventHalloweenChooseCharacterWindow");
    platform::di::RegisterComponentOnce<EventHalloweenWinWindow>(registry, "EventHalloweenWinWindow");
    platform::di::RegisterComponentOnce<DialogueSubWindow>(registry, "DialogueSubWindow");
    platform::di::RegisterComponentOnce<HalloweenEvidanceView>(registry, "HalloweenEvidanceView");
}

}  // namespace ui
