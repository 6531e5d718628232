/*
 * Turns chat updates into pooled entries one step at a time and sends what the player asks or
 * writes through ClansManager. OnChatMessageUpdated feeds SpawnChatMessages, which starts
 * SpawnPass or leaves the batch to the pass under way; SpawnStep decides on a single description
 * and hands help requests to SpawnHelpRequest. The pass, the deletion handler, the thinning and
 * Update share _messageItemList, so an entry is taken out of it before it goes back to the pool.
 * StopPass raises _passSerial, by which an outdated pass knows to end, and replacing _alive does
 * the same for promise and keyboard callbacks.
 */
#include "ui/menu/clans/chat/MainMenuChatView.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/text/FormatHelper.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/ChatMessageService.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "online/community/IProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/menu/clans/chat/ChatLabels.h"
#include "ui/menu/clans/chat/ChatToast.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"
#include "ui/menu/clans/rows/ClanListLayout.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace ui {

namespace {

constexpr const char* kChatViewLockedChar = "ui.tabs.clans.locked_char";
constexpr const char* kChatViewStorageFull = "ui.common.error.life_storage.full";

}  // namespace

void MainMenuChatView::Construct(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager,
                                 online::IProfileManager* profileManager, online::ClansManager* clansManager,
                                 online::HelpManager* helpManager, online::INetworkTimeManager* networkTimeManager,
                                 meta::IEnergyStorageManager* energyStorageManager, WindowManager* windowManager,
                                 core::ILocalizationSystem* localizationSystem, MessagesPool* messagesPool,
                                 analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                                 const core::VirtualKeyboardInput::Factory* keyboardFactory) {
    _signalBus = &signalBus;
    // Held as an ObjectRef, unlike the plain pointers around it: once the runner is destroyed it
    // reads as null, and the code that starts or stops a pass falls back to the free routine
    // functions.
    _asyncManager = platform::engine::ObjectRef<app::AsyncManager>(asyncManager);
    _profileManager = profileManager;
    _clansManager = clansManager;
    _helpManager = helpManager;
    _networkTimeManager = networkTimeManager;
    _energyStorageManager = energyStorageManager;
    _windowManager = windowManager;
    _localizationSystem = localizationSystem;
    _messagesPool = messagesPool;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    _keyboardFactory = keyboardFactory;
    _messageItemList.clear();
}

// Needs Construct first, since it reads _signalBus, and is meant to run once: a second run would
// add every listener again. Without a bus the buttons still work, but no update, deletion or state
// change arrives.
void MainMenuChatView::Initialize() {
    if (UIButton2022* ask = _requestHelpButton.Get()) {
        _clicks.push_back(ask->onClick().Add([this] { OnRequestHelpClick(); }));
    }
    if (UIButton2022* write = _newMessageButton.Get()) {
        _clicks.push_back(write->onClick().Add([this] { OnNewMessageClick(); }));
    }
    if (_signalBus == nullptr) return;
    // A signal the bus does not declare is passed over, so the view also starts where only some of
    // the three exist.
    if (_signalBus->IsDeclared<online::ChatMessageDeleteSignal>()) {
        _subscriptions.push_back(_signalBus->Subscribe<online::ChatMessageDeleteSignal>(
            [this](const online::ChatMessageDeleteSignal& signal) { OnChatMessageDelete(signal); }));
    }
    if (_signalBus->IsDeclared<online::ChatMessageUpdatedSignal>()) {
        _subscriptions.push_back(_signalBus->Subscribe<online::ChatMessageUpdatedSignal>(
            [this](const online::ChatMessageUpdatedSignal& signal) { OnChatMessageUpdated(signal); }));
    }
    if (_signalBus->IsDeclared<app::GameStateStartChangeSignalPtr>()) {
        _subscriptions.push_back(_signalBus->Subscribe<app::GameStateStartChangeSignalPtr>(
            [this](const app::GameStateStartChangeSignalPtr& signal) {
                if (signal) OnGameStateStartChange(*signal);
            }));
    }
}

void MainMenuChatView::Dispose() {
    // The container and OnDestroy can both get here; the second call does nothing.
    if (_disposed) return;
    _disposed = true;
    // Listeners go before the state is cleared, so nothing signalled during the clearing comes
    // back into this view.
    _clicks.clear();
    _subscriptions.clear();
    _keyboard.reset();
    ClearState();
    // Answers still on their way find the view gone.
    _alive = std::make_shared<bool>(true);
}

std::vector<MessageItem*> MainMenuChatView::Entries() const {
    std::vector<MessageItem*> entries;
    // References whose object the scene has destroyed are left out, so the result can be shorter
    // than _messageItemList.
    for (const auto& ref : _messageItemList) {
        if (MessageItem* entry = ref.Get()) entries.push_back(entry);
    }
    return entries;
}

void MainMenuChatView::Update() {
    if (_disposed) return;
    // Walks the live list, so an UpdateTimer that led to adding or removing entries would
    // invalidate this loop.
    for (const auto& ref : _messageItemList) {
        if (MessageItem* entry = ref.Get()) entry->UpdateTimer();
    }
    UpdateHelpTimer();
}

// ---- layout ----

void MainMenuChatView::RefreshLayout() {
    platform::ui::ScrollRect* scroll = _chatScroll.Get();
    if (scroll != nullptr) {
        RefreshLayout(scroll->content());
        // Set after the rebuild: the position is a fraction of the scrollable height, which a new
        // entry has just changed.
        scroll->SetVerticalNormalizedPosition(0.0f);
    }
    UpdateHelpTimer();
}

// Goes through the layout shared with the clan lists, not through chat::RefreshChatLayout.
void MainMenuChatView::RefreshLayout(platform::ui::RectTransform* rect) { ClanListLayout::RefreshLayout(rect); }

// ---- the spawn pass ----

void MainMenuChatView::OnChatMessageUpdated(const online::ChatMessageUpdatedSignal& signal) {
    platform::ui::ScrollRect* scroll = _chatScroll.Get();
    platform::ui::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
    // Without a scroll area the parent is null. The batch is still queued: it shows nothing, but
    // with a clan held the pass still ends in a ChatUpdatedSignal.
    SpawnChatMessages(content != nullptr ? &content->gameObject() : nullptr, signal.NewMessages);
}

void MainMenuChatView::SpawnChatMessages(
    platform::engine::SceneObject* parent,
    std::vector<std::shared_ptr<const online::IChatMessageDescription>> descriptions) {
    if (_disposed) return;
    _batches.push_back(
        Batch{platform::engine::ObjectRef<platform::engine::SceneObject>(parent), std::move(descriptions)});
    // A pass under way takes the new batch after the ones it holds.
    if (_passRunning) return;
    // Set before the routine starts, so an update that arrives during its first step only queues
    // its batch and no second pass begins.
    _passRunning = true;
    platform::routines::Routine pass = SpawnPass();
    if (app::AsyncManager* runner = _asyncManager.Get()) {
        _spawnRoutine = runner->StartRoutine(std::move(pass));
    } else {
        _spawnRoutine = platform::routines::StartRoutine(*this, std::move(pass));
    }
}

// Outer loop: drain the queue, announce the result, wait a frame, and finish only if that frame
// brought no new batch. The announcement may therefore go out several times in one pass. Without a
// clan or a pool a batch is dropped, not kept for later.
platform::routines::Routine MainMenuChatView::SpawnPass() {
    // A pass stopped from within (a listener clearing the view) ends at its next step.
    const std::uint64_t serial = _passSerial;
    bool clanHeld = false;
    while (true) {
        while (!_batches.empty()) {
            Batch batch = std::move(_batches.front());
            _batches.pop_front();
            if (_clansManager == nullptr || !_clansManager->IsTeam() || _messagesPool == nullptr) continue;
            clanHeld = true;
            // A copy, because the loop below suspends between messages and the held team may
            // change or go away meanwhile.
            const std::string channel = _clansManager->GetTeam()->chat_id;
            for (const auto& description : batch.descriptions) {
                // Leaves _passRunning alone: StopPass has already reset it, and by now it may
                // belong to a newer pass.
                if (serial != _passSerial) co_return;
                platform::engine::SceneObject* parent = batch.parent.Get();
                // The parent was destroyed during a pause, or there was none; the rest of this
                // batch has nowhere to go, but later batches bring their own parent.
                if (parent == nullptr) break;
                if (!SpawnStep(parent, channel, description)) continue;
                RefreshLayout();
                co_await platform::routines::WaitForSeconds(kSpawnPause);
            }
        }
        if (clanHeld) {
            // Done before the signal, which copies the list, so listeners get no entry that was
            // destroyed or has lost its message.
            std::erase_if(_messageItemList, [](const platform::engine::ObjectRef<MessageItem>& ref) {
                const MessageItem* entry = ref.Get();
                return entry == nullptr || entry->GetMessage() == nullptr;
            });
            FireChatUpdated(true);
        }
        clanHeld = false;
        // Gives listeners of the signal, and updates sent in the same frame, the chance to queue
        // more for this pass before it ends.
        co_await platform::routines::NextFrame();
        if (serial != _passSerial) co_return;
        if (_batches.empty()) break;
    }
    _passRunning = false;
    _spawnRoutine = {};
}

// True means the step takes the pause and the layout rebuild, not that an entry was added: an id
// already shown and a message too old both return true. The caller has checked _clansManager and
// _messagesPool, which are used here without a test.
bool MainMenuChatView::SpawnStep(platform::engine::SceneObject* parent, const std::string& channel,
                                 const std::shared_ptr<const online::IChatMessageDescription>& description) {
    if (description == nullptr) return false;
    const online::ChatMessageUtilM message = description->Message();
    if (message.channel_id != channel) return false;
    if (message.type == online::EChatMessageType::Service) {
        const auto* note = dynamic_cast<const online::ChatMessageService*>(description.get());
        if (note != nullptr && note->ServiceType() == online::EServiceChatMessageType::UserLeave &&
            IsOwn(*description)) {
            return false;
        }
    }
    // Measured against ChatNow, which is given the network time manager. A message dated slightly
    // ahead of it has a negative age and passes the test below.
    const auto age =
        std::chrono::duration_cast<core::TimeSpan>(chat::ChatNow(_networkTimeManager) - message.created_at);
    // Whole days are compared: 6 days 23 hours counts as 6 and is shown, 7 days exactly counts as
    // 7 and is hidden.
    if (core::timespan::Days(age) > kHiddenAfterWholeDays) return true;
    try {
        if (message.type != online::EChatMessageType::RequestHelp) {
            if (FindEntry(message.id) == nullptr) {
                // Spawn runs before the list grows, so when it throws the list is unchanged and
                // the handler below has nothing to undo.
                _messageItemList.emplace_back(_messagesPool->Spawn(parent, description));
            }
        } else {
            auto request = std::dynamic_pointer_cast<const online::ChatMessageHelp>(description);
            if (request == nullptr) return false;
            SpawnHelpRequest(parent, request);
        }
    } catch (const std::exception& error) {
        // A message the pool cannot show is left out; the pass goes on.
        core::LogSystem::Warning("[MainMenuChatView] Message " + message.id + " skipped: " + error.what());
        return false;
    }
    // Resets the scale of the last living entry, stepping over destroyed ones at the end of the
    // list. After a message that was already known this is simply the entry that was last before.
    for (auto it = _messageItemList.rbegin(); it != _messageItemList.rend(); ++it) {
        if (MessageItem* last = it->Get()) {
            last->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            break;
        }
    }
    return true;
}

void MainMenuChatView::SpawnHelpRequest(platform::engine::SceneObject* parent,
                                        const std::shared_ptr<const online::ChatMessageHelp>& request) {
    const bool own = IsOwn(*request);
    auto* known = dynamic_cast<NeedHelpMessageItem*>(FindEntry(request->Message().id));
    // Refreshing in place needs both an entry of the help kind and a help record in it; the entry
    // then keeps its position in the list.
    if (known != nullptr && dynamic_cast<const online::ChatMessageHelp*>(known->GetMessage().get()) != nullptr) {
        known->UpdateDescription(request);
        known->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (own && _helpManager != nullptr) _helpManager->PushEnergyForHelp(*request);
        return;
    }
    // Thinned before the new request is added, so the new one is never counted among the completed
    // ones.
    ThinCompletedRequests();
    _messageItemList.emplace_back(_messagesPool->Spawn(parent, request));
    if (own && _helpManager != nullptr) _helpManager->PushEnergyForHelp(*request);
}

void MainMenuChatView::ThinCompletedRequests() {
    // Relies on SpawnPass having found a clan manager before this step.
    const auto& settings = _clansManager->GetSettings();
    const auto now = chat::ChatNow(_networkTimeManager);
    std::vector<MessageItem*> completed;
    for (const auto& ref : _messageItemList) {
        MessageItem* entry = ref.Get();
        const auto* help =
            entry != nullptr ? dynamic_cast<const online::ChatMessageHelp*>(entry->GetMessage().get()) : nullptr;
        if (help == nullptr || help->Message().type != online::EChatMessageType::RequestHelp) continue;
        // Reaching MaxHelpCount is enough to count as complete; requests still short of help are
        // never removed here.
        if (help->HelpCount() < settings.MaxHelpCount) continue;
        // Old requests are neither counted nor removed. With a limit of 2 days, a completed
        // request 1 day old is a candidate and one of 2 days is not.
        if (chat::AgeInDays(now, help->Message().created_at) >= settings.UnrefreshHelpMessageOlderThanDay) continue;
        completed.push_back(entry);
    }
    // Of four or more the newest three stay.
    if (completed.size() > kKeptCompletedRequests) completed.resize(completed.size() - kKeptCompletedRequests);
    for (MessageItem* entry : completed) {
        std::erase_if(_messageItemList,
                      [entry](const platform::engine::ObjectRef<MessageItem>& ref) { return ref.Get() == entry; });
        Despawn(entry);
    }
}

MessageItem* MainMenuChatView::FindEntry(const std::string& messageId) const {
    for (const auto& ref : _messageItemList) {
        MessageItem* entry = ref.Get();
        // An entry without a message matches no id, so it cannot block a new entry for the message
        // it once showed.
        if (entry != nullptr && entry->GetMessage() != nullptr && entry->GetMessage()->Message().id == messageId) {
            return entry;
        }
    }
    return nullptr;
}

bool MainMenuChatView::IsOwn(const online::IChatMessageDescription& description) const {
    if (_profileManager == nullptr) return false;
    const std::string& own = _profileManager->GetUser().id;
    // While the player's id is still empty nothing counts as own; otherwise a message without a
    // user id would match it.
    return !own.empty() && description.User().id == own;
}

void MainMenuChatView::Despawn(MessageItem* item) {
    if (item == nullptr || _messagesPool == nullptr) return;
    // A failure of the pool is logged and goes no further, so loops that return several entries
    // reach the last one.
    try {
        _messagesPool->Despawn(item);
    } catch (const std::exception& error) {
        core::LogSystem::Warning(std::string("[MainMenuChatView] ") + error.what());
    }
}

void MainMenuChatView::StopPass() {
    if (_passRunning) {
        if (app::AsyncManager* runner = _asyncManager.Get()) {
            runner->StopRoutine(_spawnRoutine);
        } else {
            platform::routines::StopRoutine(_spawnRoutine);
        }
    }
    // Raised even when no pass is running, which costs nothing. It matters when the stop comes
    // from inside the pass, for example from a listener: that coroutine is still executing and can
    // only notice at its next check.
    ++_passSerial;
    _spawnRoutine = {};
    _passRunning = false;
    // Waiting batches are dropped too, so nothing queued before the stop appears in a later pass.
    _batches.clear();
}

void MainMenuChatView::ClearState() {
    // The pass is stopped first; otherwise it could add entries to the list being emptied.
    StopPass();
    // Moved out before anything is returned, so code reached through Despawn sees an empty list
    // and cannot disturb the loop.
    std::vector<platform::engine::ObjectRef<MessageItem>> entries = std::move(_messageItemList);
    _messageItemList.clear();
    for (const auto& ref : entries) Despawn(ref.Get());
}

void MainMenuChatView::FireChatUpdated(bool withEntries) {
    if (_signalBus == nullptr || !_signalBus->IsDeclared<online::ChatUpdatedSignalPtr>()) return;
    auto signal = std::make_shared<online::ChatUpdatedSignal>();
    // Otherwise Messages keeps its default, as after a deletion.
    if (withEntries) signal->Messages = _messageItemList;
    _signalBus->Fire(online::ChatUpdatedSignalPtr(std::move(signal)));
}

// ---- deletions and the game state ----

void MainMenuChatView::OnChatMessageDelete(const online::ChatMessageDeleteSignal& signal) {
    if (signal.MessageId.empty()) {
        std::vector<platform::engine::ObjectRef<MessageItem>> entries = std::move(_messageItemList);
        _messageItemList.clear();
        for (const auto& ref : entries) Despawn(ref.Get());
    } else if (MessageItem* entry = FindEntry(signal.MessageId)) {
        // The entry leaves the list first, so the list at no time refers to one already back in
        // the pool.
        std::erase_if(_messageItemList,
                      [entry](const platform::engine::ObjectRef<MessageItem>& ref) { return ref.Get() == entry; });
        Despawn(entry);
    }
    FireChatUpdated(false);
}

void MainMenuChatView::OnGameStateStartChange(const app::GameStateStartChangeSignal& signal) {
    if (signal.NewGameState == app::GameState::LevelLoading) ClearState();
}

// ---- the buttons ----

void MainMenuChatView::SetHelpButtonInteractable(bool interactable) {
    if (UIButton2022* ask = _requestHelpButton.Get()) ask->SetInteractable(interactable);
}

// Called each frame and after every event that can change the button, it works out the whole state
// anew, so callers need not restore anything themselves.
void MainMenuChatView::UpdateHelpTimer() {
    if (_clansManager == nullptr || _helpManager == nullptr) return;
    // GetLastHelpTime is used as seconds gone since the last request. With a wait of 60 and 50.4
    // gone, 9.6 remain and the label reads 10; at exactly 60 the button is free.
    const double remaining =
        static_cast<double>(_clansManager->GetSettings().RequestHelpTimeInSeconds()) - _helpManager->GetLastHelpTime();
    const bool waiting = remaining > 0.0;
    if (platform::ui::Text* allowed = _requestHelpDefaultState.Get()) allowed->gameObject().SetActive(!waiting);
    if (platform::ui::Text* timer = _requestHelpTimerState.Get()) {
        timer->gameObject().SetActive(waiting);
        // Whole seconds rounded up: the timer reads 0 only once the button frees.
        const long long seconds = waiting ? static_cast<long long>(std::ceil(remaining)) : -1;
        // The text is formatted once per second shown, not once per frame.
        if (waiting && seconds != _shownTimerSeconds) {
            _shownTimerSeconds = seconds;
            chat::SetChatLabel(timer, _localizationSystem != nullptr
                                          ? core::FormatHelper::FormatGenericCountDown(*_localizationSystem,
                                                                                       std::chrono::seconds(seconds))
                                          : std::string());
        }
        // Forgets the last value, so the next wait writes its first text even if it starts on the
        // same second.
        if (!waiting) _shownTimerSeconds = -1;
    }
    // A request in flight keeps the button off whatever the timer says.
    SetHelpButtonInteractable(!waiting && !_helpRequestInFlight);
}

void MainMenuChatView::PlayRefusal() {
    if (_signalBus != nullptr) {
        _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusCancel});
    }
}

void MainMenuChatView::OnRequestHelpClick() {
    if (_clansManager == nullptr || !_clansManager->IsTeam() || _helpManager == nullptr || _helpRequestInFlight) return;
    // Off at once against a second click; each way out from here ends in UpdateHelpTimer, which
    // decides the state again.
    SetHelpButtonInteractable(false);
    // With the storage full, received energy would have no room, so the request is refused before
    // anything is sent. Nothing is marked as requested, and the wait does not start.
    if (_energyStorageManager != nullptr &&
        _energyStorageManager->GetStoredEnergy().size() >= _energyStorageManager->Capacity()) {
        if (_windowManager != nullptr) {
            try {
                ShowOkDialog(*_windowManager, "ui.common.error", kChatViewStorageFull);
            } catch (const std::exception& error) {
                core::LogSystem::Warning(std::string("[MainMenuChatView] ") + error.what());
            }
        }
        PlayRefusal();
        UpdateHelpTimer();
        return;
    }
    // Set before sending, so a promise that settles at once finds it set and clears it, instead of
    // being overwritten afterwards.
    _helpRequestInFlight = true;
    // Weak, so a pending answer does not keep the token alive: it expires when Dispose replaces
    // _alive or the view is destroyed, and the callbacks return before touching a member.
    std::weak_ptr<bool> alive = _alive;
    _clansManager->ChatSendRequestHelpMessage()
        .Then([this, alive](const std::shared_ptr<const online::IChatMessageDescription>&) {
            if (alive.expired()) return;
            _helpRequestInFlight = false;
            // HelpManager is told before the timer is read again, so UpdateHelpTimer works with
            // the state after the request.
            _helpManager->HelpRequestSent();
            if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RequestTeamHelp();
            UpdateHelpTimer();
        })
        .Catch([this, alive](std::exception_ptr error) {
            // Logged ahead of the check because it uses no member; the failure is recorded even if
            // the view is gone.
            core::LogSystem::Trace("[MainMenuChatView] Unknown exception while request help: " +
                                   platform::promise::ErrorText(error));
            if (alive.expired()) return;
            _helpRequestInFlight = false;
            PlayRefusal();
            UpdateHelpTimer();
        });
}

void MainMenuChatView::OnNewMessageClick() {
    if (_clansManager == nullptr || !_clansManager->IsTeam() || _keyboardFactory == nullptr) return;
    std::weak_ptr<bool> alive = _alive;
    // The previous keyboard is released before the factory makes the next, so the view never holds
    // two.
    _keyboard.reset();
    _keyboard = _keyboardFactory->Create(
        [this, alive](const std::string& text) {
            // The keyboard may report text after Dispose; the token is tested first, as reading
            // _clansManager needs a living view.
            if (alive.expired() || _clansManager == nullptr) return;
            // Not awaited: the player's own entry comes with the backend's announcement.
            _clansManager->ChatSendTextMessage(text)
                .Then([](const std::shared_ptr<const online::IChatMessageDescription>&) {})
                .Catch([](std::exception_ptr error) {
                    core::LogSystem::Trace("[MainMenuChatView] Message not sent: " +
                                           platform::promise::ErrorText(error));
                });
        },
        [this, alive] {
            if (!alive.expired()) chat::ShowChatToast(_windowManager, kChatViewLockedChar);
        },
        _clansManager->GetSettings().ChatMask);
}

// Covers just the scene references; the managers and the pool come through Construct.
void MainMenuChatView::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_requestHelpButton", _requestHelpButton);
    fields.Field("_requestHelpDefaultState", _requestHelpDefaultState);
    fields.Field("_requestHelpTimerState", _requestHelpTimerState);
    fields.Field("_newMessageButton", _newMessageButton);
    fields.Field("_chatScroll", _chatScroll);
}

}  // namespace ui
