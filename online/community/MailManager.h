#pragma once
// The inbox of server mails, in its least form: it asks the backend facade
// for the mails that fit the player, adds each new one to the inbox (one per
// mail id) and removes from the server a mail addressed to the player alone
// once received. The inbox lives in memory; nothing grants the gifts yet.
//
// Protocol (main thread): CheckServerMails settles when the mails are in
// the inbox (or with the query's failure, the inbox unchanged); the
// removals it starts are not waited for, their failures are logged. The
// backend's installer binds it once, made when the context is built.

#include "online/community/IMailManager.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"

#include <memory>
#include <string>
#include <vector>

namespace online {

class BackendManager;
struct MailDescription;

class MailManager final : public IMailManager {
public:
    using Interfaces = platform::di::Interfaces<IMailManager>;
    using Inject = platform::di::Inject<BackendManager&>;
    explicit MailManager(BackendManager& backendManager);
    ~MailManager() override;

    platform::promise::Promise<void> CheckServerMails(const std::string& language);
    void AddMessageIntoInbox(InboxMessage message) override;
    void RemoveWithId(const std::string& id) override;
    int GetUnreadCount() const override;
    InboxMessage GetLastUnreadMessage() const override;

    const std::vector<InboxMessage>& Inbox() const { return _inbox; }
    static InboxMessage FromMail(const MailDescription& mail);

private:
    BackendManager& _backendManager;
    std::vector<InboxMessage> _inbox;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
