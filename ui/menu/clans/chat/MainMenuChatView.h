#pragma once
// The chat page of the clan window: one entry (MessagesPool) per message id
// of the held clan's channel, added one at a time with a pause of 0.1 s, help
// requests kept current in place and thinned once complete, the player's own
// received help handed to HelpManager, and the ask-for-help and new-message
// buttons.
//
// Protocol: the container injects Construct, runs Initialize (button
// listeners, ChatMessageUpdatedSignal, ChatMessageDeleteSignal,
// GameStateStartChangeSignal) and Dispose (also on destruction: listeners
// released, ClearState). Each frame while active every entry's UpdateTimer
// runs, then UpdateHelpTimer.
// - A chat update becomes a batch of a spawn pass on the shared runner. An
//   update that comes while a pass runs joins it: the pass goes on and
//   shows the new batch after the ones before. Each batch reads the held
//   clan's channel when it begins; a batch without a clan shows nothing.
//   Per description: another channel, the player's own leave note, a help
//   type without a help record and a type the pool does not know (logged)
//   are skipped at once; a message 7 whole days old or more shows nothing
//   but still takes its pause; any other is added once per id, a known help
//   request is refreshed in place (the player's own handed to
//   HelpManager::PushEnergyForHelp), a new one is added after the completed
//   requests are thinned (1 to 3 of them all go, of more the newest 3 stay).
//   After each shown step the layout is rebuilt and scrolled to the newest
//   entry. When the pass ends, entries without a message are dropped and
//   ChatUpdatedSignal carries the entries (not when no batch had a clan).
// - A deletion (ChatMessageDeleteSignal) returns one entry, or every entry
//   for an empty id, and fires ChatUpdatedSignal without entries; a running
//   pass goes on with the list as it is then. LevelLoading clears the view.
// - The ask button is interactable when HelpManager's last request is at
//   least RequestHelpTimeInSeconds old and no request of the view is in
//   flight; the timer text counts down until then. Without a held clan the
//   ask and new-message buttons do nothing.

#include "core/keyboard/VirtualKeyboardInput.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/clans/chat/MessageItem.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class AsyncManager;
struct GameStateStartChangeSignal;
}  // namespace app
namespace core {
class ILocalizationSystem;
}
namespace meta {
class IEnergyStorageManager;
}
namespace online {
class ChatMessageHelp;
class ClansManager;
class HelpManager;
class IProfileManager;
class INetworkTimeManager;
struct ChatMessageDeleteSignal;
struct ChatMessageUpdatedSignal;
}  // namespace online
namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace ui {

class MessagesPool;
class UIButton2022;
class WindowManager;

class MainMenuChatView : public platform::engine::Behaviour,
                         public platform::di::IInitializable,
                         public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "MainMenuChatView";
    static constexpr float kSpawnPause = 0.1f;
    static constexpr int kHiddenAfterWholeDays = 6;
    static constexpr std::size_t kKeptCompletedRequests = 3;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Construct(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager,
                   online::IProfileManager* profileManager, online::ClansManager* clansManager,
                   online::HelpManager* helpManager, online::INetworkTimeManager* networkTimeManager,
                   meta::IEnergyStorageManager* energyStorageManager, WindowManager* windowManager,
                   core::ILocalizationSystem* localizationSystem, MessagesPool* messagesPool,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                   const core::VirtualKeyboardInput::Factory* keyboardFactory);

    void Initialize() override;
    void Dispose() override;

    // Rebuilt, scrolled to the newest entry (vertical position 0), help timer updated.
    void RefreshLayout();
    static void RefreshLayout(platform::ui::RectTransform* rect);
    void SpawnChatMessages(platform::engine::SceneObject* parent,
                           std::vector<std::shared_ptr<const online::IChatMessageDescription>> descriptions);
    void ClearState();
    void UpdateHelpTimer();

    void OnRequestHelpClick();
    void OnNewMessageClick();
    void OnChatMessageUpdated(const online::ChatMessageUpdatedSignal& signal);
    void OnChatMessageDelete(const online::ChatMessageDeleteSignal& signal);
    void OnGameStateStartChange(const app::GameStateStartChangeSignal& signal);

    // The shown entries, in the order they were added.
    std::vector<MessageItem*> Entries() const;
    bool IsSpawning() const { return _passRunning; }
    bool IsHelpRequestInFlight() const { return _helpRequestInFlight; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    struct Batch {
        platform::engine::ObjectRef<platform::engine::SceneObject> parent;
        std::vector<std::shared_ptr<const online::IChatMessageDescription>> descriptions;
    };

    platform::routines::Routine SpawnPass();
    // One description of a batch: whether it was shown (and so takes the pause).
    bool SpawnStep(platform::engine::SceneObject* parent, const std::string& channel,
                   const std::shared_ptr<const online::IChatMessageDescription>& description);
    void SpawnHelpRequest(platform::engine::SceneObject* parent,
                          const std::shared_ptr<const online::ChatMessageHelp>& request);
    void ThinCompletedRequests();
    MessageItem* FindEntry(const std::string& messageId) const;
    void StopPass();
    bool IsOwn(const online::IChatMessageDescription& description) const;
    void Despawn(MessageItem* item);
    void FireChatUpdated(bool withEntries);
    void SetHelpButtonInteractable(bool interactable);
    void PlayRefusal();

    // Scene references.
    platform::engine::ObjectRef<UIButton2022> _requestHelpButton;
    platform::engine::ObjectRef<platform::ui::Text> _requestHelpDefaultState;
    platform::engine::ObjectRef<platform::ui::Text> _requestHelpTimerState;
    platform::engine::ObjectRef<UIButton2022> _newMessageButton;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _chatScroll;

    platform::signals::SignalBus* _signalBus = nullptr;
    platform::engine::ObjectRef<app::AsyncManager> _asyncManager;
    online::IProfileManager* _profileManager = nullptr;
    online::ClansManager* _clansManager = nullptr;
    online::HelpManager* _helpManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    meta::IEnergyStorageManager* _energyStorageManager = nullptr;
    WindowManager* _windowManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    MessagesPool* _messagesPool = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;

    // Weak: the scene may destroy an entry's object before the view.
    std::vector<platform::engine::ObjectRef<MessageItem>> _messageItemList;
    std::deque<Batch> _batches;
    platform::routines::RoutineHandle _spawnRoutine;
    bool _passRunning = false;
    std::uint64_t _passSerial = 0;
    bool _disposed = false;
    bool _helpRequestInFlight = false;
    // The whole seconds the timer text shows, so an unchanged second writes nothing.
    long long _shownTimerSeconds = -1;
    std::unique_ptr<core::VirtualKeyboardInput> _keyboard;
    std::vector<platform::engine::CallbackToken> _clicks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    const core::VirtualKeyboardInput::Factory* _keyboardFactory = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ui
