/*
 * Keeps an in-memory inbox in step with the active profile and feeds it from the backend. An entry
 * into the menu starts a fetch; its answer is filtered, merged by mail id and stored, and then the
 * next unread autorun mail may be shown. Methods that touch the inbox go through Load first,
 * because the profile may become available later than this object. The same inbox vector serves
 * the readers, the marking methods and the window logic, so pointers and references into it are
 * short-lived.
 */
#include "online/community/MailManager.h"

#include "app/flow/GameSignals.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "core/text/EnumExtensions.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/ServerApiContextException.h"
#include "online/backend/records/MailDescription.h"
#include "online/community/InboxMessageJson.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/installers/WindowInstallerSignals.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <algorithm>
#include <any>
#include <stdexcept>

namespace online {

namespace {

// Profile key of the version the start_version filter is tested against. It has to stay as the
// save has it: under another key the lookup falls back to an empty string, and a filter such as
// "2.1*" would refuse the player.
constexpr const char* kMailStartVersionKey = "analytics_start_version";

// The whole of `value` against `pattern`, "*" standing for any run. Greedy
// with one step back to the last star: no backtracking tree, no regular
// expression, so an operator's filter costs at most pattern x value steps.
bool MailWildcardMatch(std::string_view pattern, std::string_view value) {
    // p and v walk the pattern and the value. star is the last "*" seen, and resume is where in
    // the value the text after that star is currently tried.
    std::size_t p = 0;
    std::size_t v = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (v < value.size()) {
        // The star is tested before the literal comparison, so a "*" in the pattern stays a
        // wildcard even where the value itself holds a "*".
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = v;
        } else if (p < pattern.size() && pattern[p] == value[v]) {
            ++p;
            ++v;
        } else if (star != std::string_view::npos) {
            // The last star swallows one more character and the rest is tried again. "*ab" against
            // "aab": "a" fits, "b" fails on the second "a", so resume becomes 1 and "ab" then
            // matches from there.
            p = star + 1;
            v = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left at the end match nothing and were skipped; any other leftover means the value was
    // too short.
    return p == pattern.size();
}

}  // namespace

// Loads at once when a profile is already active; otherwise _loaded stays false and the next use
// of the inbox tries again.
MailManager::MailManager(BackendManager* backendManager, platform::signals::SignalBus* signalBus,
                         save::ISaveManager* saveManager, ui::MenuWindowManagerMirror* menuWindowManagerMirror,
                         app::LocalizationSystem* localizationSystem, core::GameVersion* gameVersion)
    : _backendManager(backendManager),
      _signalBus(signalBus),
      _saveManager(saveManager),
      _menuWindowManagerMirror(menuWindowManagerMirror),
      _localizationSystem(localizationSystem),
      _gameVersion(gameVersion) {
    Load();
}

MailManager::~MailManager() { *_alive = false; }

void MailManager::Initialize() {
    // A missing bus, or one on which a signal is not declared, leaves out just that subscription;
    // the rest of the manager still works.
    if (_signalBus == nullptr) return;
    if (_signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    }
    if (_signalBus->IsDeclared<ui::EventWindowClosedSignal>()) {
        _eventWindowClosed =
            _signalBus->Subscribe<ui::EventWindowClosedSignal>([this](const ui::EventWindowClosedSignal&) { TryOpenInbox(); });
    }
}

void MailManager::Dispose() {
    _gameStateChanged = {};
    _eventWindowClosed = {};
}

void MailManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (!signal || signal->NewGameState != save::GameState::Menu) return;
    // A new visit of the menu offers again what the player closed unread.
    _closedUnread.clear();
    // The answer already on its way serves this visit too, so no second query is started.
    if (_fetching) return;
    FetchMessages();
}

// Const because the getters call it; the inbox and its flag are mutable for this. Without an
// active profile it changes nothing and can be called again.
void MailManager::Load() const {
    if (_loaded) return;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr) return;
    // Set before reading, so an unreadable inbox is logged once and not read again on every call.
    _loaded = true;
    std::vector<InboxMessage> stored;
    try {
        stored = profile->GetInbox<InboxMessage>();
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[MailManager] The stored inbox is unreadable: ") + error.what());
    }
    // Mails that arrived before the profile was there stay after the stored ones.
    for (InboxMessage& early : _inbox) {
        // On an equal id the stored copy wins, since it carries the read and collected flags.
        const bool known = std::any_of(stored.begin(), stored.end(),
                                       [&](const InboxMessage& kept) { return kept.MailID == early.MailID; });
        if (!known) stored.push_back(std::move(early));
    }
    _inbox = std::move(stored);
}

// Overwrites the whole stored inbox, so a caller must have run Load, directly or through Find;
// otherwise mails not yet merged would be lost from the save. Without a profile the change lives
// in memory only.
void MailManager::Store() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr) return;
    profile->SetInbox<InboxMessage>(_inbox);
    _saveManager->Save(false);
}

void MailManager::Changed() {
    if (_signalBus != nullptr) _signalBus->TryFire(InboxChangedSignal{});
}

std::string MailManager::LanguageCode() const {
    const core::ELanguage language =
        _localizationSystem != nullptr ? _localizationSystem->CurrentLocalization() : core::ELanguage::EN;
    return std::string(core::EnumExtensions::ToPelcorString(language));
}

// The reference is to the live inbox: adding, removing or a first load changes what it shows and
// invalidates iterators into it.
const std::vector<InboxMessage>& MailManager::GetInbox() const {
    Load();
    return _inbox;
}

// The pointer is good only until the inbox next grows, shrinks or is reloaded; null means the id
// is unknown.
InboxMessage* MailManager::Find(const std::string& id) {
    Load();
    auto it = std::find_if(_inbox.begin(), _inbox.end(), [&](const InboxMessage& kept) { return kept.MailID == id; });
    return it == _inbox.end() ? nullptr : &*it;
}

platform::promise::Promise<void> MailManager::FetchMessages() {
    if (_backendManager == nullptr) {
        return platform::promise::Promise<void>::Rejected(std::runtime_error("[MailManager] No backend"));
    }
    _fetching = true;
    const std::string language = LanguageCode();
    // The callbacks may run after this manager is gone. The manager is the flag's only owner, so
    // an expired pointer tells them not to touch this.
    std::weak_ptr<bool> alive = _alive;
    auto fetched = _backendManager->InternalMailGet(language).Then([this, alive](const std::vector<MailDescription>& mails) {
        if (alive.expired()) return;
        // The inbox is merged before TryOpenInbox looks at it, so a mail from this very answer can
        // open.
        ReceiveMessages(mails);
        _fetching = false;
        TryOpenInbox();
    });
    // The player sees nothing of a failure; the next entry into the menu asks again.
    fetched.Catch([this, alive](std::exception_ptr error) {
        if (alive.expired()) return;
        _fetching = false;
        // Rethrown to sort it by type: the backend's wrong-state failure passes silently, others
        // go to the debug log.
        try {
            std::rethrow_exception(error);
        } catch (const ServerApiContextException&) {
        } catch (const std::exception& failure) {
            core::LogSystem::Debug(std::string("[MailManager] ") + failure.what());
        } catch (...) {
            core::LogSystem::Debug("[MailManager] The inbox query failed");
        }
    });
    // This is the promise from before the Catch, so the caller still sees a rejection and has to
    // handle it.
    return fetched;
}

// All three conditions must hold. A player who first installed 2.14, now runs 2.20 and is at level
// 30 gets a mail with start_version "2.1*", an empty version and level_progress 30, but not one
// with level_progress 31.
bool MailManager::IsForThisPlayer(const MailDescription& mail, const std::string& firstInstallVersion,
                                  const std::string& gameVersion, int currentLevel) const {
    if (!FilterMatch(mail.properties.start_version, firstInstallVersion)) return false;
    return FilterMatch(mail.properties.version, gameVersion) && currentLevel >= mail.properties.level_progress;
}

void MailManager::ReceiveMessages(const std::vector<MailDescription>& mails) {
    core::LogSystem::Trace("[MailManager] Check inbox: " + std::to_string(mails.size()));
    if (!mails.empty()) {
        Load();
        save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
        // The version the player first installed, without its build part (2.14.3 gives 2.14).
        const std::string firstInstall =
            core::GameVersion{profile != nullptr ? profile->Get<std::string>(kMailStartVersionKey, std::string()) : std::string()}
                .ShortVersion();
        const std::string version = _gameVersion != nullptr ? _gameVersion->ShortVersion() : std::string();
        // Without a profile the level counts as 0, so a mail that asks for a higher level is
        // refused.
        const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
        const std::string me = _backendManager != nullptr ? _backendManager->AuthDescription.userDescription.id : std::string();
        bool added = false;
        for (const MailDescription& mail : mails) {
            // Find also sees mails added earlier in this loop, so an id repeated within one answer
            // joins once.
            if (Find(mail.mail_id) != nullptr) continue;
            if (!IsForThisPlayer(mail, firstInstall, version, level)) continue;
            _inbox.push_back(InboxMessage::FromDescription(mail));
            added = true;
            // The empty check matters without a backend: me is then empty too and would equal the
            // user_id of a mail meant for everyone. Refused mails never get here and stay on the
            // backend.
            if (!mail.properties.user_id.empty() && mail.properties.user_id == me) DeletePersonal(mail.mail_id);
        }
        // One write for the whole answer: the save happens at the end of the frame anyway.
        if (added) Store();
    }
    // Fires for an empty answer as well, so listeners learn that the check is over.
    Changed();
}

void MailManager::DeletePersonal(const std::string& mailId) {
    if (_backendManager == nullptr) return;
    // Not waited for: should it fail, the mail comes again and is skipped by its id.
    _backendManager->InternalMailDelete(mailId).Catch([mailId](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            core::LogSystem::Debug("[MailManager] Mail " + mailId + " not removed: " + failure.what());
        } catch (...) {
        }
    });
}

int MailManager::GetUnreadCount() const {
    Load();
    return static_cast<int>(std::count_if(_inbox.begin(), _inbox.end(), [](const InboxMessage& m) { return m.IsUnread; }));
}

std::vector<InboxMessage> MailManager::GetUnreadMessages() const {
    Load();
    std::vector<InboxMessage> unread;
    for (const InboxMessage& message : _inbox) {
        if (message.IsUnread) unread.push_back(message);
    }
    // Highest priority first; the stable sort keeps inbox order among equals, which TryOpenInbox
    // relies on when it takes the first match.
    std::stable_sort(unread.begin(), unread.end(),
                     [](const InboxMessage& a, const InboxMessage& b) { return a.Priority > b.Priority; });
    return unread;
}

InboxMessage MailManager::GetLastUnreadMessage() const {
    Load();
    const InboxMessage* best = nullptr;
    for (const InboxMessage& message : _inbox) {
        // With >= the later mail wins a tie: priorities 1, 3, 3 give the third mail, whereas
        // GetUnreadMessages puts the second one first. With nothing unread a default message is
        // returned.
        if (message.IsUnread && (best == nullptr || message.Priority >= best->Priority)) best = &message;
    }
    return best != nullptr ? *best : InboxMessage{};
}

void MailManager::AddMessageIntoInbox(InboxMessage message) {
    if (Find(message.MailID) != nullptr) return;
    _inbox.push_back(std::move(message));
    Store();
}

void MailManager::MarkRead(const std::string& id) {
    InboxMessage* message = Find(id);
    if (message == nullptr) return;
    message->IsUnread = false;
    // The message pointer is not used from here on, because a listener may change the inbox while
    // the signal runs.
    Changed();
    Store();
}

void MailManager::MarkGet(const std::string& id) {
    InboxMessage* message = Find(id);
    if (message == nullptr) return;
    message->IsCoinsGetted = true;
    Changed();
    // Kept at once: a quit before the next write would offer the gifts again.
    Store();
}

void MailManager::RemoveWithId(const std::string& id) {
    Load();
    // An unknown id removes nothing and costs no save.
    if (std::erase_if(_inbox, [&](const InboxMessage& kept) { return kept.MailID == id; }) == 0) return;
    Store();
}

void MailManager::OnInboxMessageWindowClosed(const std::string& shownMailId) {
    // Noted before TryOpenInbox, which would otherwise open the same unread mail again straight
    // away.
    if (const InboxMessage* shown = Find(shownMailId); shown != nullptr && shown->IsUnread) {
        _closedUnread.insert(shownMailId);
    }
    TryOpenInbox();
}

void MailManager::OnTapOpened(const ui::TabWindowOpenedSignal& signal) {
    if (signal.Tab == ui::ETabType::Home) TryOpenInbox();
}

// Can be called at any moment: each condition that is not met simply ends it, and a later trigger
// tries again.
void MailManager::TryOpenInbox() {
    Load();
    if (_inbox.empty()) return;
    const std::vector<InboxMessage> unread = GetUnreadMessages();
    auto next = std::find_if(unread.begin(), unread.end(), [this](const InboxMessage& message) {
        return message.Autorun && !_closedUnread.contains(message.MailID);
    });
    if (next == unread.end()) return;
    ui::MenuWindowManager* windows = _menuWindowManagerMirror != nullptr ? _menuWindowManagerMirror->GetManager() : nullptr;
    if (windows == nullptr) return;
    // One mail at a time: the one showing opens the next when it has hidden.
    if (windows->IsShowingWindow<ui::InboxMessageWindow>()) return;
    // The window receives its own copy of the mail, so later changes to the inbox do not reach it;
    // it reports back by id.
    windows->Show<ui::InboxMessageWindow>({std::any(*next)});
}

bool MailManager::FilterMatch(std::string_view filter, std::string_view value) {
    if (filter.empty()) return true;
    // "!2.1*" refuses 2.14 and accepts 2.20. A lone "!" negates the empty pattern and so accepts
    // every value except an empty one.
    if (filter.front() == '!') return !MailWildcardMatch(filter.substr(1), value);
    return MailWildcardMatch(filter, value);
}

}  // namespace online
