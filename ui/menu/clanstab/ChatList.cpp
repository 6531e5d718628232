/*
 * Runs the clan tab's chat column: how many members are online, the countdown to the next help
 * request, the chat keyboard and the help entries. Construct wires the buttons and subscribes to
 * the bus, and from then on signals and clicks drive the list. UpdateTimer settles both the help
 * button's text and whether it can be pressed, so whatever changes the cooldown or the request
 * lock calls it afterwards. Updates and deletions change the shared list of pooled entries and
 * then announce the result with a signal of their own. OnDestroy cuts off the listeners and the
 * answers still on their way.
 */
#include "ui/menu/clanstab/ChatList.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/community/ClansManager.h"
#include "online/community/ClansSignals.h"
#include "online/community/HelpManager.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/menu/clans/chat/MessageItem.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

namespace ui {

namespace {

// Subscribes only to signals the bus has declared, so the list also works where some of them don't
// exist. The token goes into the given list, and clearing that list ends the subscription.
template <class TSignal, class F>
void ChatListSubscribe(platform::signals::SignalBus& bus, std::vector<platform::signals::SubscriptionToken>& tokens,
                       F handler) {
    if (bus.IsDeclared<TSignal>()) tokens.push_back(bus.Subscribe<TSignal>(std::move(handler)));
}

// Gives the entry's help request, or null when the entry is missing, has no message or holds
// another type. Callers can therefore pass entries of every kind without checking them first.
std::shared_ptr<const online::ChatMessageHelp> ChatListHelpOf(const MessageItem* entry) {
    if (entry == nullptr || entry->GetMessage() == nullptr) return nullptr;
    if (entry->GetMessage()->Message().type != online::EChatMessageType::RequestHelp) return nullptr;
    return std::dynamic_pointer_cast<const online::ChatMessageHelp>(entry->GetMessage());
}

}  // namespace

void ChatList::Construct(MessagesPool& messagesPool, const core::VirtualKeyboardInput::Factory* keyboardFactory,
                         online::INetworkTimeManager* networkTimeManager, online::HelpManager* helpManager,
                         meta::IEnergyStorageManager* energyStorageManager, WindowManager* windowManager,
                         analytics::IGameAnalyticsGroup* gameAnalyticsGroup) {
    _messagesPool = &messagesPool;
    _keyboardFactory = keyboardFactory;
    _networkTimeManager = networkTimeManager;
    _helpManager = helpManager;
    _energyStorageManager = energyStorageManager;
    _windowManager = windowManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    if (platform::ui::Button* chat = _chatButton.Get()) _chatClick = chat->onClick().Add([this] { OnChatButton(); });
    if (platform::ui::Button* help = _needHelpButton.Get()) _helpClick = help->onClick().Add([this] { OnNeedHelpButton(); });
    // Captures only this, so the copy stored in the language handler below remains usable after
    // Construct has returned. It is called once at once for the first text and again on each
    // language change.
    auto localize = [this] {
        if (platform::ui::Text* label = _chatLabel.Get(); label != nullptr && _localizationSystem != nullptr) {
            label->SetText(_localizationSystem->_("ui.tabs.clans.chat"));
        }
    };
    localize();
    // Construct doesn't set the bus itself, so it must already be in place when this runs.
    platform::signals::SignalBus& bus = *_signalBus;
    ChatListSubscribe<online::TeamUpdatedSignal>(bus, _subscriptions, [this](const online::TeamUpdatedSignal&) { UpdateOnline(); });
    ChatListSubscribe<online::ChatMessageDeleteSignal>(
        bus, _subscriptions, [this](const online::ChatMessageDeleteSignal& s) { OnChatMessageDelete(s.MessageId); });
    ChatListSubscribe<online::ChatMessageUpdatedSignal>(
        bus, _subscriptions, [this](const online::ChatMessageUpdatedSignal& s) { OnChatMessageUpdated(s); });
    ChatListSubscribe<app::LocalizationChangedSignal>(bus, _subscriptions,
                                                      [localize](const app::LocalizationChangedSignal&) { localize(); });
    ChatListSubscribe<TabWindowOpenedSignal>(bus, _subscriptions, [this](const TabWindowOpenedSignal& s) {
        // Other tabs also fire this signal; the countdown needs a refresh only when the clans tab
        // opens.
        if (s.Tab == ETabType::Clans) UpdateTimer();
    });
}

void ChatList::Show() {
    // The base shows the content first; the count and the countdown may be out of date by then and
    // are both rebuilt.
    ContentList::Show();
    UpdateOnline();
    UpdateTimer();
}

void ChatList::UpdateOnline() {
    if (_clansManager == nullptr || !_clansManager->IsTeam()) return;
    const online::TeamDescription& team = *_clansManager->GetTeam();
    // The server clock once loaded: a device clock set wrong shows no one online for days.
    const auto now = chat::ChatNow(_networkTimeManager);
    const auto online = std::count_if(team.members.begin(), team.members.end(), [now](const online::UserDescription& m) {
        // A member whose last activity lies slightly ahead of the clock gives a negative
        // difference and so counts as online.
        return now - m.last_active_at < std::chrono::minutes(kOnlineMinutes);
    });
    if (platform::ui::Text* text = _onlineText.Get(); text != nullptr && _localizationSystem != nullptr) {
        // The translated text takes a single argument holding both numbers: 3 recent members of 20
        // give "3/20".
        const std::string args[] = {std::to_string(online) + "/" + std::to_string(team.member_count)};
        text->SetText(_localizationSystem->_("ui.tabs.clans.online", args));
    }
}

// Refreshes the countdown, the help button and the timers of the entries in one pass. It doesn't
// schedule itself; it runs when it is called.
void ChatList::UpdateTimer() {
    const double total = _clansManager != nullptr ? _clansManager->GetSettings().RequestHelpTimeInSeconds() : 0.0;
    // With a cooldown of 3600 seconds and a last help time of 3000, 600 seconds remain. Without a
    // help manager the total is subtracted from itself, which leaves 0 and counts as no cooldown.
    const double remaining = total - (_helpManager != nullptr ? _helpManager->GetLastHelpTime() : total);
    if (platform::ui::Text* text = _needHelpText.Get(); text != nullptr && _localizationSystem != nullptr) {
        if (remaining > 0) {
            text->SetText(GetTimeString(std::chrono::duration_cast<core::TimeSpan>(std::chrono::duration<double>(remaining))));
        } else {
            text->SetText(_localizationSystem->_("ui.tabs.clans.need_help"));
        }
    }
    // The lock is checked as well as the cooldown, so a refresh in the middle of a request can't
    // make the button usable again before the answer.
    if (platform::ui::Button* help = _needHelpButton.Get()) help->SetInteractable(remaining <= 0 && !_lockedButton);
    for (MessageItem* entry : _entries) {
        if (entry != nullptr) entry->UpdateTimer();
    }
}

// Writes the largest unit that isn't zero and the one below it, and drops the rest. 90061 seconds
// are 1 day, 1 hour, 1 minute and 1 second, so the text shows 1 day and 1 hour.
std::string ChatList::GetTimeString(core::TimeSpan span) const {
    if (_localizationSystem == nullptr) return {};
    const core::ILocalizationSystem& texts = *_localizationSystem;
    // Each part comes from its own translated format and ends in a space, so the finished text has
    // a trailing space too.
    auto part = [&texts](const char* unit, long long value) {
        const std::string args[] = {std::to_string(value)};
        return texts._(std::string("ui.time.format.") + unit, args) + " ";
    };
    const long long totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    const long long days = totalSeconds / 86400;
    // Whole hours modulo 24 leave the hours within the day: 90061 / 3600 is 25, and 25 % 24 is 1.
    const long long hours = totalSeconds / 3600 % 24;
    const long long minutes = totalSeconds / 60 % 60;
    const long long seconds = totalSeconds % 60;
    // The second unit is written even when it is zero, so exactly 600 seconds show as 10 minutes
    // and 0 seconds.
    if (days != 0) return part("day", days) + part("hour", hours);
    if (hours != 0) return part("hour", hours) + part("minute", minutes);
    if (minutes != 0) return part("minute", minutes) + part("second", seconds);
    // Also covers a remainder of less than one second, which shows as 0 seconds.
    return part("second", seconds);
}

void ChatList::OnChatButton() {
    _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    if (_keyboardFactory == nullptr || _clansManager == nullptr) return;
    // The keyboard's callbacks take these two pointers instead of this, so they don't depend on
    // the list itself.
    online::ClansManager* clans = _clansManager;
    WindowManager* windows = _windowManager;
    // Kept in a member so the keyboard lives on after this click; the next click replaces it and
    // OnDestroy drops it. The first callback sends the entered text, the second shows the notice
    // about a locked character, and the last argument is the clan settings' chat mask.
    _keyboard = _keyboardFactory->Create(
        [clans](const std::string& text) { clans->ChatSendTextMessage(text); },
        [windows] {
            if (windows != nullptr) windows->Show<FastMessageWindow>({std::string("ui.tabs.clans.locked_char")});
        },
        clans->GetSettings().ChatMask);
}

void ChatList::OnNeedHelpButton() {
    // A full life storage refuses the request before anything is locked or sent: with a capacity
    // of 5 and 5 stored, the player gets the error dialog and the cancel sound.
    if (_energyStorageManager != nullptr &&
        _energyStorageManager->GetStoredEnergy().size() >= _energyStorageManager->Capacity()) {
        if (_windowManager != nullptr) ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.life_storage.full");
        _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusCancel});
        return;
    }
    if (_clansManager == nullptr) return;
    // Disabled directly, as UpdateTimer doesn't run until the answer arrives or another event
    // calls it.
    if (platform::ui::Button* help = _needHelpButton.Get()) help->SetInteractable(false);
    _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    // Holds the button off across refreshes, for instance when the tab is opened again during the
    // request.
    _lockedButton = true;
    // The answer can come after the list has been destroyed. The weak pointer tells the callbacks
    // so before they touch this.
    std::weak_ptr<bool> alive = _alive;
    _clansManager->ChatSendRequestHelpMessage()
        .Then([this, alive](const std::shared_ptr<const online::IChatMessageDescription>&) {
            if (alive.expired()) return;
            // Must be cleared before UpdateTimer, which would otherwise keep the button disabled.
            _lockedButton = false;
            // The help manager is told first, because UpdateTimer below reads the last help time
            // from it.
            if (_helpManager != nullptr) _helpManager->HelpRequestSent();
            UpdateTimer();
            if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RequestTeamHelp();
        })
        .Catch([this, alive](std::exception_ptr) {
            if (alive.expired()) return;
            // The lock goes first: a failed request leaves the button usable at once.
            _lockedButton = false;
            // Restores the text and the button from the cooldown that still applies; the help
            // manager isn't told of a request that failed.
            UpdateTimer();
        });
}

// Goes through the new messages, passes over those that aren't recent help requests of the held
// clan, and refreshes the matching entry. One signal with the list follows after the whole batch,
// not one per message.
void ChatList::OnChatMessageUpdated(const online::ChatMessageUpdatedSignal& signal) {
    if (_clansManager == nullptr || !_clansManager->IsTeam()) return;
    const online::TeamDescription& team = *_clansManager->GetTeam();
    const auto& settings = _clansManager->GetSettings();
    const auto now = chat::ChatNow(_networkTimeManager);
    const std::string me = _profileManager != nullptr ? _profileManager->GetUser().id : std::string();
    for (const auto& message : signal.NewMessages) {
        if (message == nullptr) continue;
        const online::ChatMessageUtilM info = message->Message();
        core::LogSystem::Debug("[ChatList] Message: " + info.id + " (type " +
                               std::to_string(static_cast<int>(info.type)) + ")");
        // Messages of another channel, such as that of a clan held earlier, and messages of other
        // types are passed over.
        if (info.channel_id != team.chat_id || info.type != online::EChatMessageType::RequestHelp) continue;
        auto help = std::dynamic_pointer_cast<const online::ChatMessageHelp>(message);
        if (help == nullptr) continue;
        const auto age = now - info.created_at;
        // Only whole days count, because the age is rounded down: a request of 2 days and 23 hours
        // counts as 2. A request is therefore skipped only once it is a full day past the limit.
        if (std::chrono::floor<std::chrono::days>(age).count() > kHelpDays) continue;
        // Entries are matched by message id, since an update arrives as a new message object and
        // comparing pointers would never find it.
        auto found = std::find_if(_entries.begin(), _entries.end(), [&info](const MessageItem* entry) {
            return entry != nullptr && entry->GetMessage() != nullptr && entry->GetMessage()->Message().id == info.id;
        });
        auto* needHelp = found != _entries.end() ? dynamic_cast<NeedHelpMessageItem*>(*found) : nullptr;
        if (needHelp != nullptr && ChatListHelpOf(needHelp) != nullptr) {
            // An entry that already shows this request is updated in place, which keeps its
            // position in the list.
            needHelp->UpdateDescription(help);
        } else {
            // Collected first and removed afterwards, because Remove erases from _entries and
            // would invalidate the loop that walks it.
            std::vector<MessageItem*> served;
            for (MessageItem* entry : _entries) {
                auto old = ChatListHelpOf(entry);
                // Only requests that have received the full number of helps qualify; entries that
                // aren't help requests give null here and are left alone.
                if (old == nullptr || old->HelpCount() < settings.MaxHelpCount) continue;
                if (chat::AgeInDays(now, old->Message().created_at) < settings.UnrefreshHelpMessageOlderThanDay) {
                    served.push_back(entry);
                }
            }
            const std::size_t pruned = served.size() > kSparedServed ? served.size() - kSparedServed : served.size();
            for (std::size_t i = 0; i < pruned; ++i) Remove(served[i]);
        }
        // Applies to the player's own requests only, whether or not an entry for them was found
        // above.
        if (help->User().id == me && _helpManager != nullptr) {
            core::LogSystem::Debug("[ChatList] PushEnergyForHelp " + info.id);
            _helpManager->PushEnergyForHelp(*help);
        }
    }
    // Entries without a message are taken out before the list is sent on, so receivers don't get
    // empty ones.
    std::erase_if(_entries, [](const MessageItem* entry) { return entry == nullptr || entry->GetMessage() == nullptr; });
    FireUpdated(true);
}

// The pointer is passed by value, so it stays valid when a caller hands over an element of
// _entries that the erase then removes. The entry leaves the list before it goes back to the pool,
// so the list never points at a row that is free for reuse.
void ChatList::Remove(MessageItem* entry) {
    _entries.erase(std::remove(_entries.begin(), _entries.end(), entry), _entries.end());
    if (_messagesPool != nullptr) _messagesPool->Despawn(entry);
}

void ChatList::OnChatMessageDelete(const std::string& messageId) {
    // An empty id stands for the whole chat and clears every entry.
    if (messageId.empty()) {
        // The entries are moved out so that the list is already empty while the rows go back to
        // the pool.
        const std::vector<MessageItem*> all = std::move(_entries);
        _entries.clear();
        for (MessageItem* entry : all) {
            if (entry != nullptr && _messagesPool != nullptr) _messagesPool->Despawn(entry);
        }
    } else {
        auto found = std::find_if(_entries.begin(), _entries.end(), [&messageId](const MessageItem* entry) {
            return entry != nullptr && entry->GetMessage() != nullptr && entry->GetMessage()->Message().id == messageId;
        });
        if (found != _entries.end()) Remove(*found);
    }
    // Fires even when no entry had the id, and carries no list.
    FireUpdated(false);
}

void ChatList::FireUpdated(bool withList) {
    if (!_signalBus->IsDeclared<online::ChatUpdatedSignalPtr>()) return;
    auto signal = std::make_shared<online::ChatUpdatedSignal>();
    // The message list is optional: left unset it says only that something changed, while a set
    // but empty list says that no entries remain.
    if (withList) {
        signal->Messages.emplace();
        for (MessageItem* entry : _entries) signal->Messages->emplace_back(entry);
    }
    _signalBus->Fire(online::ChatUpdatedSignalPtr(std::move(signal)));
}

void ChatList::OnDestroy() {
    // Goes first, so that an answer to a help request arriving from now on finds the pointer
    // expired and returns without touching the list.
    _alive.reset();
    _chatClick.Reset();
    _helpClick.Reset();
    // Dropping the tokens ends the bus handlers, which hold a plain this and mustn't run after
    // destruction.
    _subscriptions.clear();
    _keyboard.reset();
}

void ChatList::DescribeFields(platform::engine::FieldVisitor& fields) {
    // The base describes its own fields before the ones added here.
    ContentList::DescribeFields(fields);
    fields.Field("_chatButton", _chatButton);
    fields.Field("_chatLabel", _chatLabel);
    fields.Field("_needHelpButton", _needHelpButton);
    fields.Field("_needHelpText", _needHelpText);
    fields.Field("_onlineText", _onlineText);
}

}  // namespace ui
