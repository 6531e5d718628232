#pragma once
// The clan chat list of the clans page (Chat sub-tab): a button that opens
// the on-screen keyboard and posts the text to the clan chat, the help
// request button with the countdown to the next request, and the number of
// members online (active in the last 10 minutes by the server clock once it
// is loaded). It keeps its help entries up to date from the chat signals,
// grants the lives given to the player's own requests, prunes old fully
// served requests and announces its entry list (ChatUpdatedSignal). It
// makes no entries itself: the list holds the entries others place in it
// (EntryList), from the shared MessagesPool.
//
// Protocol: shown and hidden by its sub-tab; the countdown refreshes on
// Show, on the clans page's announcement and after each help request, not
// every frame. The help button is off while a request is on its way and
// usable again when it ends, whatever the outcome.

#include "platform/engine/objects/CallbackList.h"
#include "platform/signals/SubscriptionToken.h"
#include "core/keyboard/VirtualKeyboardInput.h"
#include "core/time/TimeSpan.h"
#include "ui/menu/tabs/ContentList.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace meta {
class IEnergyStorageManager;
}
namespace online {
class HelpManager;
class INetworkTimeManager;
struct ChatMessageUpdatedSignal;
}  // namespace online
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace ui {

class MessageItem;
class MessagesPool;
class WindowManager;

class ChatList : public ContentList {
public:
    static constexpr std::string_view ClassName = "ChatList";
    static constexpr int kOnlineMinutes = 10;
    static constexpr int kHelpDays = 6;
    // Fully served requests spared by a prune: the newest ones.
    static constexpr std::size_t kSparedServed = 3;

    using InjectBase = ContentList;
    void Construct(MessagesPool& messagesPool, const core::VirtualKeyboardInput::Factory* keyboardFactory,
                   online::INetworkTimeManager* networkTimeManager, online::HelpManager* helpManager,
                   meta::IEnergyStorageManager* energyStorageManager, WindowManager* windowManager,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup);

    void Show() override;
    void UpdateOnline();
    void UpdateTimer();
    std::string GetTimeString(core::TimeSpan span) const;
    void OnChatButton();
    void OnNeedHelpButton();
    void OnChatMessageUpdated(const online::ChatMessageUpdatedSignal& signal);
    void OnChatMessageDelete(const std::string& messageId);

    // The entries on this page, in order; others place them here.
    std::vector<MessageItem*>& EntryList() { return _entries; }
    bool IsRequestOnItsWay() const { return _lockedButton; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void FireUpdated(bool withList);
    void Remove(MessageItem* entry);

    platform::engine::ObjectRef<platform::ui::Button> _chatButton;
    platform::engine::ObjectRef<platform::ui::Text> _chatLabel;
    platform::engine::ObjectRef<platform::ui::Button> _needHelpButton;
    platform::engine::ObjectRef<platform::ui::Text> _needHelpText;
    platform::engine::ObjectRef<platform::ui::Text> _onlineText;

    MessagesPool* _messagesPool = nullptr;
    const core::VirtualKeyboardInput::Factory* _keyboardFactory = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    online::HelpManager* _helpManager = nullptr;
    meta::IEnergyStorageManager* _energyStorageManager = nullptr;
    WindowManager* _windowManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    std::vector<MessageItem*> _entries;
    std::unique_ptr<core::VirtualKeyboardInput> _keyboard;
    bool _lockedButton = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::engine::CallbackToken _chatClick;
    platform::engine::CallbackToken _helpClick;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
