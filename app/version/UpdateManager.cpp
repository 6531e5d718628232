/*
 * Checks at start-up whether the running build is older than the server's minimum version, and
 * rewards a player who has since moved to a newer one. The profile's need-update flag links the
 * two halves across starts: Loading raises it at its end when the build is too old, and a later
 * start with a newer build finds it raised and sends the gift mail. The mail's callback then
 * lowers the flag and records the rewarded version. Everything runs in one routine on
 * AsyncManager, and both the routine and the mail callback use this object, so it must outlive
 * them.
 */
#include "app/version/UpdateManager.h"

#include "app/async/AsyncManager.h"
#include "app/version/Version.h"
#include "core/web/AsyncWebRequest.h"
#include "core/text/ILocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "meta/economy/IEconomicSystem.h"
#include "analytics/IGameAnalytics.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/IMailManager.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "platform/json/Json.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace app {

using core::ChestSetItemType;
using online::InboxMessageGift;

namespace {

// Compare over the first two parts, texts of two parts accepted: padded to
// the three parts Version::Compare needs.
int CompareTwoParts(std::string_view a, std::string_view b) {
    auto pad = [](std::string_view text) {
        std::string padded(text);
        if (std::count(padded.begin(), padded.end(), '.') == 1) padded += ".0";
        return padded;
    };
    return Version::Compare(pad(a), pad(b), 2);
}

// The casts to unsigned char matter because std::isspace is undefined for negative char values. A
// text of blanks gives an empty string.
std::string Trimmed(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

// One entry, field by field; a missing or mistyped field keeps its default.
MinVersionFileData ReadEntry(const nlohmann::json& json) {
    MinVersionFileData data;
    // An array element that is no object still yields an entry, one with all fields at their
    // defaults.
    if (!json.is_object()) return data;
    if (auto it = json.find("min_version"); it != json.end() && it->is_string()) data.min_version = it->get<std::string>();
    if (auto it = json.find("min_level"); it != json.end() && it->is_number_integer()) {
        // Read as 64 bits and checked before narrowing, so 3000000000 leaves min_level at 0 and
        // does not wrap to a negative level.
        const auto level = it->get<std::int64_t>();
        if (level >= std::numeric_limits<std::int32_t>::min() && level <= std::numeric_limits<std::int32_t>::max()) {
            data.min_level = static_cast<std::int32_t>(level);
        }
    }
    if (auto it = json.find("platform"); it != json.end() && it->is_string()) data.platform = it->get<std::string>();
    return data;
}

}  // namespace

UpdateManager::UpdateManager(const Settings& settings, const online::UrlSettings& urlSettings,
                             core::GameVersion version, platform::signals::SignalBus& signalBus,
                             AsyncManager& asyncManager, online::INetworkManager& networkManager,
                             online::IAvailableConfigsManager& availableConfigs, save::ISaveManager& saveManager,
                             IGameStateSource& gameManager, ui::WindowManager& windowManager,
                             ui::MenuWindowManagerMirror& menuWindowManager, online::IMailManager& mailManager,
                             core::ILocalizationSystem& localization, online::INetworkTimeManager& timeManager,
                             meta::IEconomicSystem& economicSystem, analytics::IGameAnalytics& analytics)
    : _url(urlSettings.UrlGcdnPackServer),
      _s3CommonDirectory(urlSettings.S3CommonDirectory),
      _version(version.Version),
      _settings(settings),
      _signalBus(signalBus),
      _asyncManager(asyncManager),
      _networkManager(networkManager),
      _availableConfigs(availableConfigs),
      _saveManager(saveManager),
      _gameManager(gameManager),
      _windowManager(windowManager),
      _menuWindowManager(menuWindowManager),
      _mailManager(mailManager),
      _localization(localization),
      _timeManager(timeManager),
      _economicSystem(economicSystem),
      _analytics(analytics) {}

// The outcome arrives later: IsNeedToUpdate stays false until the routine has compared the
// versions.
void UpdateManager::Initialize() { _asyncManager.StartRoutine(Loading()); }

// Case and outer blanks do not count, so " iOS " is IOS. Whatever else the text holds, the empty
// text included, counts as Android, so an entry without a platform is an Android entry.
UpdateManager::EPlatform UpdateManager::GetPlatform(std::string_view text) {
    std::string lower = Trimmed(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "ios" ? EPlatform::IOS : EPlatform::Android;
}

// The first entry that fits the running platform wins and later duplicates are not looked at. The
// fallback carries this build's own version as the minimum, which compares as equal in Loading.
MinVersionFileData UpdateManager::GetPlatformVersion(const std::vector<MinVersionFileData>& entries) const {
    for (const MinVersionFileData& entry : entries) {
        if (GetPlatform(entry.platform) == RunningPlatform()) return entry;
    }
    // An unlisted platform is never told to update.
    return MinVersionFileData{_version, 10, RunningPlatform() == EPlatform::IOS ? "IPhonePlayer" : "Android"};
}

// Accepts two layouts: an object with a "versions" array, from which the running platform's entry
// is picked, or one bare entry.
MinVersionFileData UpdateManager::ReadMinVersionFile(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value. That value is no object,
    // so it ends at the empty entry below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // Cleared before parsing results are added, so a second call does not mix its entries with
    // those of an earlier file.
    _minVersionDatas.clear();
    if (json.is_object()) {
        if (auto it = json.find("versions"); it != json.end() && !it->is_null()) {
            if (it->is_array()) {
                for (const nlohmann::json& entry : *it) _minVersionDatas.push_back(ReadEntry(entry));
            }
            // Also reached when "versions" is neither null nor an array. The list is then empty
            // and GetPlatformVersion gives its fallback.
            return GetPlatformVersion(_minVersionDatas);
        }
        // A bare entry is taken whatever platform it names. A null "versions" leads here too.
        return ReadEntry(json);
    }
    // Unreadable: an empty file, then one entry with empty fields.
    return MinVersionFileData{};
}

// True when the last rewarded version is older than this build over three parts. The call can
// write: a profile without a rewarded version gets this build's version as its starting point and
// no reward for it.
bool UpdateManager::IsNeedReward() {
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage == nullptr) return false;
    const std::string reward = storage->GetLatestRewardVersion();
    if (reward.empty()) {
        storage->SetLatestRewardVersion(_version);
        return false;
    }
    if (reward == _version) return false;
    return Version::Compare(reward, _version, 3) == -1;
}

// The first two version parts choose the gifts. From 2.10 to 2.13 both tests of the first
// condition hold, giving the fixed set with 500 coins. From 2.12 to 2.15 the first condition fails
// and the second holds, giving coinGift coins. From 2.11 to 2.15 neither holds and the list is
// empty.
std::vector<InboxMessageGift> UpdateManager::RewardGifts(std::string_view previous, std::string_view current,
                                                         std::int32_t coinGift) {
    // An empty previous version compares as 0, so it passes this test and, for a current version
    // above 2.14, the coin test below.
    if (CompareTwoParts(previous, "2.11") <= 0 && CompareTwoParts(current, "2.14") <= 0) {
        return {{ChestSetItemType::Coin, 500, {}},
                {ChestSetItemType::FireworksStrikeBonus, 1, {}},
                {ChestSetItemType::ProductionVanBooster, 1, {}},
                {ChestSetItemType::SuperWorkerBonus, 1, {}},
                {ChestSetItemType::QuickResourcesBonus, 1, {}},
                {ChestSetItemType::AccelerationBooster, 1, {}}};
    }
    if (CompareTwoParts(previous, "2.12") >= 0) return {{ChestSetItemType::Coin, coinGift, {}}};
    return {};
}

// Ends the reward cycle. Lowering the flag and storing this version each stop Loading from adding
// the mail again. Until this has run, a later start can offer the same reward once more.
void UpdateManager::RewardWindowCallback() {
    _analytics.UpdateGame(_settings.RewardCount);
    if (save::ISaveStorage* storage = _saveManager.GetActiveStorage()) {
        storage->SetNeedUpdate(false);
        storage->SetLatestRewardVersion(_version);
    }
}

// Used as the wait condition before the reward mail. Both window managers must be idle, and the
// menu's own manager can be absent, which counts as not free; the null test has to stand before
// the call through it.
bool UpdateManager::IsMenuFree() const {
    return _gameManager.GetCurrentState() == save::GameState::Menu && !_windowManager.IsShowingAny() &&
           _menuWindowManager.GetManager() != nullptr && !_menuWindowManager.GetManager()->IsShowingAny();
}

void UpdateManager::AddRewardMail(const std::string& previousVersion) {
    online::InboxMessage mail;
    mail.MailID = "game_version_update";
    mail.IsUnread = true;
    mail.Title = _localization._("ui.window.inbox_message.update.title");
    mail.Body = _localization._("ui.window.inbox_message.update.body");
    mail.Signature = _localization._("ui.window.inbox_message.update.signature");
    // The coin amount comes from the economy in force when the mail is built, not when the player
    // opens it. RewardGifts may return no gifts, and the mail is added all the same.
    mail.Gifts = RewardGifts(previousVersion, _version, _economicSystem.CurrentEconomy().CoinSettings.UpdateGift);
    mail.RewardCount = 0;
    mail.Lifetime = 0;
    // The largest value of the type, so no other mail can have a higher priority number.
    mail.Priority = std::numeric_limits<std::int32_t>::max();
    mail.Autorun = true;
    mail.MessageSendTime = _timeManager.GetUTCDateTimeWithTimeZone();
    mail.Callback = [this] { RewardWindowCallback(); };
    _mailManager.AddMessageIntoInbox(std::move(mail));
}

// Runs the whole check as a coroutine that is suspended at each co_await. The steps are strictly
// in sequence, so a pending reward holds back the network part until the menu is free.
platform::routines::Routine UpdateManager::Loading() {
    using platform::routines::WaitUntil;
    using platform::routines::WaitWhile;
    save::ISaveStorage* storage = _saveManager.GetActiveStorage();
    if (storage == nullptr) co_return;

    // 1. Version change.
    const std::string previous = storage->GetLatestGameVersion();
    // An empty text means no earlier version is on record, which is not a change. The signal
    // depends on the numeric comparison, while the store below depends on the exact text.
    if (!previous.empty() && Version::Compare(previous, _version, 4) != 0) _signalBus.Fire(GameVersionChangedSignal{});
    if (previous.empty() || previous != _version) storage->SetLatestGameVersion(_version);

    // 2-3. Update reward.
    if (storage->GetNeedUpdate() && IsNeedReward()) {
        auto menuFree = [this] { return IsMenuFree(); };
        co_await WaitUntil(menuFree);
        AddRewardMail(previous);
    }

    // 4. Paths.
    const std::string versionUrl = _url + _version + "/" + _s3CommonDirectory + "/" + _configFileName;
    const std::string globalUrl = _url + "global/" + _configFileName;
    core::LogSystem::Debug("[Update] Minimum version info on server for " + versionUrl + ".");

    // 5. Network and the list of configurations.
    auto offline = [this] { return !_networkManager.IsNetworkAviability(); };
    auto configsPending = [this] { return !_availableConfigs.IsLoaded(); };
    // The order matters little for the result, but both must have passed before the list of
    // configurations is asked below.
    co_await WaitWhile(offline);
    co_await WaitWhile(configsPending);

    // 6-7. The version's file, else the global one.
    bool found = false;
    std::string text;
    if (_availableConfigs.IsConfigAvailableOnServer("min_version")) {
        try {
            auto request = core::AsyncWebRequest::Download(_asyncManager, versionUrl, kRequestTimeout);
            // found is set only after the download has returned. An exception therefore leaves it
            // false and leads on to the global file, exactly as an unlisted file does.
            text = co_await request;
            found = true;
        } catch (const std::exception&) {
        }
    }
    if (!found) {
        core::LogSystem::Warning("[Update] Minimum version info not found on server for " + _version + ".");
        // Waits again because the connection may have been lost during the first attempt.
        co_await WaitWhile(offline);
        if (_availableConfigs.IsConfigAvailableOnServer("min_version_global")) {
            try {
                auto request = core::AsyncWebRequest::Download(_asyncManager, globalUrl, kRequestTimeout);
                text = co_await request;
                found = true;
            } catch (const std::exception&) {
            }
        }
        // With neither file there is no minimum to compare with, so the check ends with
        // _needUpdate still false and the profile's flag untouched.
        if (!found) {
            core::LogSystem::Warning("[Update] Minimum version info not found on server for global.");
            co_return;
        }
    }

    // 8-9. The entry and the comparison.
    core::LogSystem::Debug("[Update] Minimum version found!.");
    _currentMinVersionData = ReadMinVersionFile(text);
    if (Version::Compare(_version, _currentMinVersionData.min_version, 3) == -1) {
        _needUpdate = true;
        // The active storage is fetched again, since the waits above may have lasted long. The
        // flag is only raised here; RewardWindowCallback lowers it.
        if (save::ISaveStorage* active = _saveManager.GetActiveStorage()) active->SetNeedUpdate(true);
        _saveManager.Save(false);
    }
}

}  // namespace app
