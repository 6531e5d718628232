#include "online/community/MailManager.h"

#include <stdexcept>

#include "core/logging/LogSystem.h"
#include "online/backend/BackendManager.h"

#include <algorithm>

namespace online {

MailManager::MailManager(BackendManager& backendManager) : _backendManager(backendManager) {}

MailManager::~MailManager() { *_alive = false; }

InboxMessage MailManager::FromMail(const MailDescription& mail) {
    InboxMessage message;
    message.MailID = mail.mail_id;
    message.Title = mail.title;
    message.Body = mail.body;
    message.Signature = mail.signature;
    message.Gifts = mail.gifts;
    message.Url = mail.url;
    message.UrlLabel = mail.urlLabel;
    message.RewardName = mail.reward_name;
    message.RewardCount = mail.reward_count;
    message.Lifetime = mail.lifetime;
    message.Priority = mail.priority;
    message.Autorun = mail.autorun;
    message.Properties = mail.properties;
    message.MessageSendTime = mail.message_send_time;
    return message;
}

void MailManager::AddMessageIntoInbox(InboxMessage message) {
    const bool known = std::any_of(_inbox.begin(), _inbox.end(),
                                   [&](const InboxMessage& kept) { return kept.MailID == message.MailID; });
    if (!known) _inbox.push_back(std::move(message));
}

void MailManager::RemoveWithId(const std::string& id) {
    std::erase_if(_inbox, [&](const InboxMessage& kept) { return kept.MailID == id; });
}

platform::promise::Promise<void> MailManager::CheckServerMails(const std::string& language) {
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.InternalMailGet(language).Then([this, alive](const std::vector<MailDescription>& mails) {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        const std::string me = _backendManager.AuthDescription.userDescription.id;
        for (const MailDescription& mail : mails) {
            AddMessageIntoInbox(FromMail(mail));
            if (mail.properties.user_id.empty() || mail.properties.user_id != me) continue;
            const std::string id = mail.mail_id;
            _backendManager.InternalMailDelete(id).Catch([id](std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& failure) {
                    core::LogSystem::Warning("[MailManager] Mail " + id + " not removed: " + failure.what());
                }
            });
        }
    });
}

int MailManager::GetUnreadCount() const {
    int count = 0;
    for (const InboxMessage& message : _inbox) count += message.IsUnread ? 1 : 0;
    return count;
}

InboxMessage MailManager::GetLastUnreadMessage() const {
    const InboxMessage* best = nullptr;
    for (const InboxMessage& message : _inbox) {
        if (message.IsUnread && (best == nullptr || message.Priority >= best->Priority)) best = &message;
    }
    if (best == nullptr) throw std::out_of_range("no unread mail");
    return *best;
}

}  // namespace online
