#pragma once
// The inbox of server mails. The backend's installer binds it once, made
// when the context is built, beside BackendManager.
//
// Protocol (main thread):
// - Initialize subscribes GameStateChangedSignal (entering Menu with no
//   fetch running fetches) and EventWindowClosedSignal (TryOpenInbox);
//   Dispose unsubscribes. OnTapOpened is for a caller to wire.
// - FetchMessages asks the backend for the mails of the current language
//   and hands the answer to ReceiveMessages: new mails that pass the
//   filters join the end of the inbox, which is stored with one save at the
//   end of the frame; a mail addressed to the player alone is deleted on
//   the backend without waiting; InboxChangedSignal fires once; then
//   TryOpenInbox. Its promise settles after that; a failure (logged at
//   debug level unless it is the backend's wrong-state failure) rejects it
//   with the inbox unchanged.
// - TryOpenInbox shows the first unread autorun mail (highest priority,
//   then inbox order) in the menu's InboxMessageWindow, unless that window
//   is showing already or no menu is loaded. The window calls
//   OnInboxMessageWindowClosed with the mail it showed once it has hidden;
//   a mail closed without continuing is not opened again by TryOpenInbox
//   until the next entry into the menu.
// - The inbox is read from the profile ("inbox") on first use and written
//   on every change; read mails stay in it until removed by id.

#include "online/community/IMailManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class LocalizationSystem;
struct GameStateChangedSignal;
}  // namespace app
namespace core {
struct GameVersion;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class MenuWindowManagerMirror;
struct TabWindowOpenedSignal;
}  // namespace ui

namespace online {

class BackendManager;
struct MailDescription;

class MailManager final : public IMailManager, public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IMailManager, platform::di::IInitializable, platform::di::IDisposable>;
    // The container's bus by reference: a bus pointer is not a binding.
    using Inject = platform::di::Inject<BackendManager*, platform::signals::SignalBus&, save::ISaveManager*,
                                        ui::MenuWindowManagerMirror*, app::LocalizationSystem*, core::GameVersion*>;
    MailManager(BackendManager* backendManager, platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager,
                ui::MenuWindowManagerMirror* menuWindowManagerMirror, app::LocalizationSystem* localizationSystem,
                core::GameVersion* gameVersion)
        : MailManager(backendManager, &signalBus, saveManager, menuWindowManagerMirror, localizationSystem, gameVersion) {}
    // Every collaborator may be missing: without the backend no server mail
    // arrives (FetchMessages rejects), without the bus nothing is heard or
    // fired, without the save nothing is kept, without the mirror nothing
    // opens, without the localisation the language is English, without the
    // version the version filters see an empty version.
    MailManager(BackendManager* backendManager, platform::signals::SignalBus* signalBus,
                save::ISaveManager* saveManager, ui::MenuWindowManagerMirror* menuWindowManagerMirror = nullptr,
                app::LocalizationSystem* localizationSystem = nullptr, core::GameVersion* gameVersion = nullptr);
    ~MailManager() override;
    MailManager(const MailManager&) = delete;
    MailManager& operator=(const MailManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    platform::promise::Promise<void> FetchMessages();
    // The backend's answer to a fetch, as FetchMessages handles it.
    void ReceiveMessages(const std::vector<MailDescription>& mails);
    bool IsFetching() const { return _fetching; }

    int GetUnreadCount() const override;
    std::vector<InboxMessage> GetUnreadMessages() const;
    InboxMessage GetLastUnreadMessage() const override;
    const std::vector<InboxMessage>& GetInbox() const;
    void AddMessageIntoInbox(InboxMessage message) override;
    void MarkRead(const std::string& id);
    void MarkGet(const std::string& id);
    void RemoveWithId(const std::string& id) override;
    void OnInboxMessageWindowClosed(const std::string& shownMailId);
    void TryOpenInbox();
    void OnTapOpened(const ui::TabWindowOpenedSignal& signal);

    // The mail filter: an empty filter matches; "!" before a pattern
    // matches what the pattern does not; otherwise the whole value must
    // match the pattern, in which "*" is any run of characters (also none)
    // and every other character itself, letter case included.
    static bool FilterMatch(std::string_view filter, std::string_view value);

private:
    void Load() const;
    void Store();
    void Changed();
    InboxMessage* Find(const std::string& id);
    bool IsForThisPlayer(const MailDescription& mail, const std::string& firstInstallVersion,
                         const std::string& gameVersion, int currentLevel) const;
    void DeletePersonal(const std::string& mailId);
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    std::string LanguageCode() const;

    BackendManager* _backendManager;
    platform::signals::SignalBus* _signalBus;
    save::ISaveManager* _saveManager;
    ui::MenuWindowManagerMirror* _menuWindowManagerMirror;
    app::LocalizationSystem* _localizationSystem;
    core::GameVersion* _gameVersion;
    mutable std::vector<InboxMessage> _inbox;
    mutable bool _loaded = false;
    bool _fetching = false;
    // Mails closed unread since the last entry into the menu.
    std::set<std::string> _closedUnread;
    platform::signals::SubscriptionToken _gameStateChanged;
    platform::signals::SubscriptionToken _eventWindowClosed;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
