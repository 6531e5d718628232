#include "online/community/MailManager.h"

#include <stdexcept>

#include "core/logging/LogSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/community/InboxMessageJson.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <stdexcept>

namespace online {

MailManager::MailManager(BackendManager* backendManager, platform::signals::SignalBus* signalBus,
                         save::ISaveManager* saveManager)
    : _backendManager(backendManager), _signalBus(signalBus), _saveManager(saveManager) {}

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

void MailManager::Load() const {
    if (_loaded) return;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr) return;
    _loaded = true;
    std::vector<InboxMessage> stored;
    try {
        stored = profile->GetInbox<InboxMessage>();
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[MailManager] The stored inbox is unreadable: ") + error.what());
    }
    // Mails that arrived before the profile was there stay after the stored ones.
    for (InboxMessage& early : _inbox) {
        const bool known = std::any_of(stored.begin(), stored.end(),
                                       [&](const InboxMessage& kept) { return kept.MailID == early.MailID; });
        if (!known) stored.push_back(std::move(early));
    }
    _inbox = std::move(stored);
}

void MailManager::Store() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr) return;
    profile->SetInbox<InboxMessage>(_inbox);
    _saveManager->Save(false);
}

void MailManager::Changed() {
    if (_signalBus != nullptr) _signalBus->TryFire(InboxChangedSignal{});
}

const std::vector<InboxMessage>& MailManager::Inbox() const {
    Load();
    return _inbox;
}

InboxMessage* MailManager::Find(const std::string& id) {
    Load();
    auto it = std::find_if(_inbox.begin(), _inbox.end(), [&](const InboxMessage& kept) { return kept.MailID == id; });
    return it == _inbox.end() ? nullptr : &*it;
}

void MailManager::AddMessageIntoInbox(InboxMessage message) {
    if (Find(message.MailID) != nullptr) return;
    _inbox.push_back(std::move(message));
    Store();
    Changed();
}

void MailManager::RemoveWithId(const std::string& id) {
    Load();
    if (std::erase_if(_inbox, [&](const InboxMessage& kept) { return kept.MailID == id; }) == 0) return;
    Store();
    Changed();
}

int MailManager::GetUnreadCount() const {
    Load();
    return static_cast<int>(std::count_if(_inbox.begin(), _inbox.end(), [](const InboxMessage& m) { return m.IsUnread; }));
}

InboxMessage MailManager::GetLastUnreadMessage() const {
    Load();
    const InboxMessage* best = nullptr;
    for (const InboxMessage& message : _inbox) {
        if (message.IsUnread && (best == nullptr || message.Priority >= best->Priority)) best = &message;
    }
    if (best == nullptr) throw std::out_of_range("[MailManager] No unread mail");
    return *best;
}

void MailManager::MarkGet(const std::string& id) {
    InboxMessage* message = Find(id);
    if (message == nullptr) return;
    message->IsCoinsGetted = true;
    Changed();
}

void MailManager::MarkRead(const std::string& id) {
    InboxMessage* message = Find(id);
    if (message == nullptr) return;
    message->IsUnread = false;
    Changed();
    Store();
}

void MailManager::OnInboxMessageWindowClosed() {
    Load();
    const InboxMessage* next = nullptr;
    // Unread mails by descending priority; the first of equals in inbox order.
    for (const InboxMessage& message : _inbox) {
        if (message.IsUnread && message.Autorun && (next == nullptr || message.Priority > next->Priority)) next = &message;
    }
    if (next != nullptr && _opener != nullptr) _opener->ShowInboxMessage(*next);
}

platform::promise::Promise<void> MailManager::CheckServerMails(const std::string& language) {
    if (_backendManager == nullptr) {
        return platform::promise::Promise<void>::Rejected(std::runtime_error("[MailManager] no backend"));
    }
    std::weak_ptr<bool> alive = _alive;
    return _backendManager->InternalMailGet(language).Then([this, alive](const std::vector<MailDescription>& mails) {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        const std::string me = _backendManager->AuthDescription.userDescription.id;
        for (const MailDescription& mail : mails) {
            AddMessageIntoInbox(FromMail(mail));
            if (mail.properties.user_id.empty() || mail.properties.user_id != me) continue;
            const std::string id = mail.mail_id;
            _backendManager->InternalMailDelete(id).Catch([id](std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& failure) {
                    core::LogSystem::Warning("[MailManager] Mail " + id + " not removed: " + failure.what());
                }
            });
        }
    });
}

}  // namespace online
