#pragma once
// The inbox of server mails, in its least form: it asks the backend facade
// for the mails that fit the player, adds each new one to the inbox (one per
// mail id) and removes from the server a mail addressed to the player alone
// once received. The inbox is kept in the profile ("inbox"), read on first
// use, so the read and taken marks survive a restart.
//
// Protocol (main thread): CheckServerMails settles when the mails are in
// the inbox (or with the query's failure, the inbox unchanged); the
// removals it starts are not waited for, their failures are logged.
// MarkGet marks the gifts taken in memory; MarkRead marks the mail read and
// writes the inbox with both marks, so a claim calls MarkGet first. The
// inbox window registers itself as the opener while it lives; without one
// the autorun after a closed mail opens nothing. The backend's installer
// binds it once, made when the context is built.

#include "online/community/IMailManager.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace online {

class BackendManager;
struct MailDescription;

// Shows one mail; the inbox window of the menu.
class IInboxMessageWindowOpener {
public:
    virtual ~IInboxMessageWindowOpener() = default;
    virtual void ShowInboxMessage(InboxMessage message) = 0;
};

class MailManager final : public IMailManager {
public:
    using Interfaces = platform::di::Interfaces<IMailManager>;
    using Inject = platform::di::Inject<BackendManager*, platform::signals::SignalBus*, save::ISaveManager*>;
    // Without the backend facade no server mail arrives (CheckServerMails fails).
    MailManager(BackendManager* backendManager, platform::signals::SignalBus* signalBus, save::ISaveManager* saveManager);
    explicit MailManager(BackendManager& backendManager) : MailManager(&backendManager, nullptr, nullptr) {}
    ~MailManager() override;

    platform::promise::Promise<void> CheckServerMails(const std::string& language);
    void AddMessageIntoInbox(InboxMessage message) override;
    void RemoveWithId(const std::string& id) override;
    int GetUnreadCount() const override;
    // The unread mail of the highest priority (the last among equals);
    // throws std::out_of_range when no mail is unread.
    InboxMessage GetLastUnreadMessage() const override;
    void MarkRead(const std::string& id);
    void MarkGet(const std::string& id);
    void OnInboxMessageWindowClosed();

    void SetWindowOpener(IInboxMessageWindowOpener* opener) { _opener = opener; }
    IInboxMessageWindowOpener* WindowOpener() const { return _opener; }

    const std::vector<InboxMessage>& Inbox() const;
    static InboxMessage FromMail(const MailDescription& mail);

private:
    void Load() const;
    void Store();
    void Changed();
    InboxMessage* Find(const std::string& id);

    BackendManager* _backendManager;
    platform::signals::SignalBus* _signalBus;
    save::ISaveManager* _saveManager;
    IInboxMessageWindowOpener* _opener = nullptr;
    mutable std::vector<InboxMessage> _inbox;
    mutable bool _loaded = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
