/*
 * Connects the game to the support SDK and files tickets over HTTP. Construct must come first: it
 * stores the services, sets the receiver, installs the SDK and subscribes to language changes. SDK
 * messages then pass through HandleSdkMessage, which logs them, keeps the count of waiting
 * messages and signals listeners. CreateIssue builds a form and starts the Post routine. One
 * ticket is under way at a time, held by _postPromise, _postRoutine and _transfer, which Post and
 * StopPost clear. OnDestroy ends the subscription, the ticket and the HTTP client.
 */
#include "online/community/support/HelpshiftSystem.h"

#include "analytics/AnalyticsUserProperties.h"
#include "app/async/AsyncManager.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "core/text/Base64Helper.h"
#include "core/text/EnumExtensions.h"
#include "online/community/support/IBackendSessionSource.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/net/UrlPolicy.h"
#include "platform/routines/Routines.h"
#include "platform/signals/SignalBus.h"
#include "platform/support/SupportSdk.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <optional>

namespace online {

namespace {

using platform::json::Json;
using platform::net::HttpOutcome;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::promise::Promise;

constexpr int kIssueTimeoutSeconds = 30;

// The header of the player's backend session (server/README.md, "Support").
constexpr const char* kSessionHeader = "X-Backend-Session";

std::string Stars() { return std::string(60, '*'); }

// A whole number of the 32-bit range, blanks around it allowed.
std::optional<std::int32_t> ReadInt32(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars reads a minus sign but not a plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12a", an empty text and "2147483648",
    // one past the range, give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // tolower is undefined for most negative values, which a plain char can hold for bytes
        // above 127, hence the cast.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// The shortest text that reads back as the same float, "." as the decimal point.
std::string InvariantFloat(float value) {
    char buffer[32];
    // to_chars ignores the locale and writes no closing zero, so the string ends at result.ptr:
    // 4.5f gives "4.5" and 0.0f gives "0".
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

HelpshiftSystem::HelpshiftSystem() = default;

// Clearing the flag silences the receiver the SDK may still hold, and StopPost answers a ticket
// that is still waiting.
HelpshiftSystem::~HelpshiftSystem() {
    *_alive = false;
    StopPost();
}

void HelpshiftSystem::Construct(platform::di::Id<"HelpshiftSettings", const HelpshiftSettings&> settings,
                                platform::di::Id<"HelpshiftObjectName", std::string> objectName,
                                platform::support::ISupportSdk& sdk,
                                analytics::AnalyticsUserProperties& userProperties,
                                platform::signals::SignalBus& signalBus, app::LocalizationSystem& localizationSystem,
                                core::GameVersion gameVersion, app::AsyncManager& asyncManager,
                                save::ISaveManager& saveManager, ABTestManager& abTestManager,
                                IRemoteSettingsManager& remoteSettingsManager,
                                IBackendSessionSource& backendSession) {
    _sdk = &sdk;
    _settings = settings.Get();
    _objectName = objectName.Get();
    _userProperties = &userProperties;
    _signalBus = &signalBus;
    _localizationSystem = &localizationSystem;
    _gameVersion = std::move(gameVersion);
    _asyncManager = &asyncManager;
    _saveManager = &saveManager;
    _abTestManager = &abTestManager;
    _remoteSettingsManager = &remoteSettingsManager;
    _backendSession = &backendSession;

    // Set before Install, so a message sent during installation already finds its handler, and
    // after the members which that handler uses. The lambda keeps its own share of the flag, so
    // the check still works once this object is gone.
    _sdk->SetReceiver([this, alive = _alive](const std::string& name, const std::string& argument) {
        if (*alive) HandleSdkMessage(name, argument);
    });
    _sdk->Install(_settings.AppId, _settings.DomainName, GetInstallConfig());
    SetLanguage();
    core::LogSystem::Debug("[Helpshift] Helpshift installed");
    _signalBus->Subscribe<app::LocalizationChangedSignal>(this, &HelpshiftSystem::OnLocalizationChanged);
    _subscribed = true;
}

void HelpshiftSystem::OnDestroy() {
    *_alive = false;
    // Set only at the end of Construct, so _signalBus is not touched on an object that never got
    // that far.
    if (_subscribed) {
        _signalBus->TryUnsubscribe<app::LocalizationChangedSignal>(this, &HelpshiftSystem::OnLocalizationChanged);
        _subscribed = false;
    }
    // The transfer is aborted before the client that sent it is destroyed.
    StopPost();
    _http.reset();
}

void HelpshiftSystem::OnLocalizationChanged() { SetLanguage(); }

void HelpshiftSystem::SetLanguage() {
    _sdk->SetSDKLanguage(std::string(core::EnumExtensions::ToPelcorString(_localizationSystem->CurrentLocalization())));
}

void HelpshiftSystem::ShowFAQs() {
    Json options = Json::object();
    options["customIssueFields"] = GetFieldsTypeValue(GetCustomIssueFieldsNativeX());
    _sdk->ShowFAQs(options);
    // Opening the screen counts as reading the messages. The count is zeroed before the signal, so
    // a listener that reads it sees 0.
    _notificationCount = 0;
    _signalBus->Fire(HelpshiftNotificationUpdatedSignal{});
}

std::map<std::string, std::string> HelpshiftSystem::GetApiConfig() const {
    return {{"gotoConversationAfterContactUs", "no"}, {"requireEmail", "no"},
            {"hideNameAndEmail", "no"},               {"enableFullPrivacy", "no"},
            {"showSearchOnNewConversation", "no"},    {"showConversationInfoScreen", "yes"}};
}

Json HelpshiftSystem::GetInstallConfig() const {
    Json config = Json::object();
    config["enableInAppNotification"] = true;
    config["enableLogging"] = true;
    config["screenOrientation"] = -1;
    config["supportedFileFormats"] = Json::array({"token"});
    return config;
}

// Gathers the player's details for both ShowFAQs and CreateIssue, each entry as a name with its
// type and value. The values are text whatever the type. Without an active save the player counts
// as not paying, with 0 spent.
HelpshiftSystem::CustomIssueFields HelpshiftSystem::GetCustomIssueFieldsNativeX() const {
    const save::ISaveStorage* profile = _saveManager->GetActiveStorage();
    const bool paid = profile != nullptr && profile->GetIsPayUser();
    const float spent = profile != nullptr ? profile->GetTotalRevenue() : 0.0f;
    return {
        {"id", {"singleline", _userProperties->UserID()}},
        {"system_total_ram", {"number", std::to_string(_userProperties->SystemTotalRAM())}},
        {"apps_list", {"singleline", "Marrowfen"}},
        {"os_list", {"dropdown", GetPlatform()}},
        {"store_name", {"dropdown", GetStore()}},
        {"a_b_tests", {"multiline", GetAbTestInfo()}},
        {"build_version", {"singleline", _userProperties->GameVersion()}},
        {"config_version", {"singleline", _remoteSettingsManager->GetVersion()}},
        {"paid", {"boolean", paid ? "true" : "false"}},
        {"total_spent", {"number", InvariantFloat(spent)}},
        {"nick_name", {"singleline", _userProperties->TeamUserName()}},
    };
}

// An entry "paid" with type "boolean" and value "true" becomes "paid": {"type": "boolean",
// "value": "true"}.
Json HelpshiftSystem::GetFieldsTypeValue(const CustomIssueFields& fields) {
    Json form = Json::object();
    for (const auto& [key, field] : fields) form[key] = Json{{"type", field.first}, {"value", field.second}};
    return form;
}

std::string HelpshiftSystem::GetPlatform() {
    const std::string& platform = platform::engine::Application::platform();
    if (platform == "Android") return "Android";
    if (platform == "IPhonePlayer") return "iOS";
    if (platform == "OSXPlayer") return "MacOS";
    // The prefix test takes in longer names too: "WSAPlayerX64" gives "PC" here and "Microsoft
    // Store" in GetStore.
    if (platform == "WindowsPlayer" || platform.starts_with("WSAPlayer")) return "PC";
    return "Editor";
}

std::string HelpshiftSystem::GetStore() {
    const std::string& platform = platform::engine::Application::platform();
    if (platform == "Android") return "Google Play";
    if (platform == "IPhonePlayer") return "App Store";
    if (platform == "OSXPlayer") return "Mac App Store";
    if (platform == "WindowsPlayer") return "Steam";
    if (platform.starts_with("WSAPlayer")) return "Microsoft Store";
    return "Unknown";
}

std::string HelpshiftSystem::GetAbTestInfo() const {
    std::string text;
    for (const auto& test : _abTestManager->GetRunningTests()) {
        if (!test) continue;
        // Tests the text and not the position, so a skipped null entry leaves no stray comma: two
        // tests give "id: ab_test_7 value: A, id: ab_test_9 value: B".
        if (!text.empty()) text += ", ";
        text += "id: ab_test_" + test->GetId() + " value: " + test->GetOptionValue();
    }
    return text;
}

// Acts on the SDK's message name. The three count messages feed the same _notificationCount, so
// the latest readable one stands.
void HelpshiftSystem::HandleSdkMessage(const std::string& name, const std::string& argument) {
    using core::LogSystem;
    if (name == "updateMetaData") {
        LogSystem::Debug("[Helpshift] Update metadata " + Stars());
        _signalBus->Fire(HelpshiftNotificationUpdatedSignal{});
    } else if (name == "helpshiftSessionBegan") {
        LogSystem::Debug("[Helpshift] Helpshift Support Session Began " + Stars());
    } else if (name == "helpshiftSessionEnded") {
        LogSystem::Debug("[Helpshift] Helpshift Support Session ended " + Stars());
    } else if (name == "alertToRateAppAction") {
        LogSystem::Debug("[Helpshift] User action on alert :" + argument);
    } else if (name == "didReceiveNotificationCount") {
        ReadCount("[Helpshift] Notification async count : ", argument);
    } else if (name == "didReceiveInAppNotificationCount") {
        ReadCount("[Helpshift] In-app Notification count : ", argument);
    } else if (name == "didReceiveUnreadMessagesCount") {
        ReadCount("[Helpshift] Helpshift Unread message count : ", argument);
    } else if (name == "conversationEnded") {
        LogSystem::Debug("[Helpshift] Helpshift conversation ended.");
    } else if (name == "didCheckIfConversationActive") {
        LogSystem::Debug("[Helpshift] Helpshift conversation active status : " + argument);
    } else if (name == "displayAttachmentFile") {
        if (StartsWithNoCase(argument, "content://")) {
            LogSystem::Debug("[Helpshift] Helpshift downloaded attachment with Uri : " + argument);
        } else {
            LogSystem::Debug("[Helpshift] Helpshift downloaded attachment with filePath : " + argument);
        }
    } else if (name == "newConversationStarted") {
        LogSystem::Debug("[Helpshift] Helpshift conversation started.");
    } else if (name == "userRepliedToConversation") {
        LogSystem::Debug("[Helpshift] Helpshift user replied to conversation.");
    } else if (name == "userCompletedCustomerSatisfactionSurvey") {
        // The service's text: one that is no JSON is noted and dropped.
        const std::optional<Json> survey = platform::json::TryParse(argument);
        if (!survey) {
            LogSystem::Warning("[Helpshift] Customer satisfaction information is not JSON; ignored");
            return;
        }
        LogSystem::Debug("[Helpshift] Customer satisfaction information : " + survey->dump());
    }
    // authenticationFailed, userClickOnAction and anything else: nothing.
}

// An argument that is no whole number leaves the old count, yet the signal fires all the same. " 3
// " sets 3 and "-2" sets 0.
void HelpshiftSystem::ReadCount(const char* logText, const std::string& argument) {
    core::LogSystem::Debug(logText + argument);
    if (const std::optional<std::int32_t> count = ReadInt32(argument)) {
        // No count of waiting messages is below zero.
        _notificationCount = *count < 0 ? 0 : *count;
    }
    _signalBus->Fire(HelpshiftNotificationUpdatedSignal{});
}

// Files one ticket. The promise resolves with true when the post succeeds, and with false for a
// refused address, a request that cannot be built, a failed post or a ticket ended by StopPost.
Promise<bool> HelpshiftSystem::CreateIssue(const std::string& title, const std::string& message) {
    auto promise = Promise<bool>::Create();
    const std::string url = _settings.ApiUrl + "/issues";
    // Marks tickets from builds other than Prod: "Lost items" is filed as "Qa Lost items".
    const std::string prefix = _gameVersion.VersionType == core::GameVersionType::Prod ? "" : "Qa ";
    const platform::net::FormFields form{
        {"title", prefix + title},
        {"message-body", prefix + message},
        {"platform-id", _settings.AppId},
        {"identifier", _userProperties->UserID()},
        {"custom_fields", platform::json::Dump(GetFieldsTypeValue(GetCustomIssueFieldsNativeX()))},
    };
    // A new ticket replaces one under way, whose caller gets false. This comes before the address
    // check, so even a refused ticket stops the older one.
    StopPost();
    if (!platform::net::IsSecureOrLoopback(url)) {
        // The request carries the player's session (and the write token): only over https or to this machine.
        core::LogSystem::Error("[Helpshift] Post WebRequest error: [0] the address is neither https nor this machine");
        promise.Resolve(false);
        return promise;
    }
    std::optional<HttpRequest> request;
    try {
        request.emplace(HttpRequest::PostForm(url, form));
        request->SetTimeoutSeconds(kIssueTimeoutSeconds);
        // Basic authorisation carries its credential as Base64 text; with an empty token the
        // header is left out.
        if (!_settings.TokenWrite.empty()) {
            request->SetHeader("Authorization", "Basic " + core::Base64Helper::Base64Encode(_settings.TokenWrite));
        }
        const std::string session = _backendSession->GetBackendSessionId();
        if (!session.empty()) request->SetHeader(kSessionHeader, session);
    } catch (const std::exception& error) {
        // The header errors name the header, never its value.
        core::LogSystem::Error(std::string("[Helpshift] Post WebRequest error: [0] ") + error.what());
        promise.Resolve(false);
        return promise;
    }
    // Stored before the start, because Post takes the promise from the member when it finishes.
    // The test after the start can then tell a refused routine from one that has already ended.
    _postPromise = promise;
    _postRoutine = _asyncManager->StartRoutine(Post(std::move(*request)));
    if (_postRoutine.IsEmpty() && _postPromise) {
        // The runner refused the routine (it is being destroyed).
        StopPost();
    }
    return promise;
}

// Sends the request and waits on a promise that the HTTP callback resolves. If StopPost ends the
// routine during that wait, the code after it never runs, which is why StopPost settles the ticket
// itself.
platform::routines::Routine HelpshiftSystem::Post(HttpRequest request) {
    auto reply = Promise<HttpResponse>::Create();
    _transfer = Http().Send(std::move(request), [reply](const HttpResponse& response) { reply.Resolve(response); });
    const HttpResponse response = co_await reply;
    _transfer = {};
    // A reply can be answered and still be no success: its body is logged, then the error, and the
    // ticket resolves with false. A connection failure logs "null" as the body.
    const bool answered = response.Outcome() != HttpOutcome::ConnectionFailure;
    core::LogSystem::Info("[Helpshift] Received: $" + (answered ? response.Body() : std::string("null")));
    const bool success = response.Outcome() == HttpOutcome::Success;
    if (!success) {
        core::LogSystem::Error("[Helpshift] Post WebRequest error: [" + std::to_string(response.StatusCode()) + "] " +
                               response.Error());
    }
    // The members are emptied before Resolve, since the caller may file its next ticket in
    // response: StopPost must then find nothing to stop, and nothing here may overwrite the new
    // ticket's state. Moving from an optional leaves it engaged, hence the reset.
    std::optional<Promise<bool>> promise = std::move(_postPromise);
    _postPromise.reset();
    _postRoutine = {};
    if (promise) promise->Resolve(success);
}

void HelpshiftSystem::StopPost() {
    // The promise marks a ticket under way, so a second call does nothing. It is taken out first
    // and settled last, once the routine and the transfer are gone.
    if (!_postPromise) return;
    Promise<bool> promise = std::move(*_postPromise);
    _postPromise.reset();
    platform::routines::StopRoutine(_postRoutine);
    _postRoutine = {};
    _transfer.Abort();
    _transfer = {};
    // A stopped ticket was not filed: its caller hears so instead of waiting for ever.
    promise.Resolve(false);
}

platform::net::HttpClient& HelpshiftSystem::Http() {
    // Made at the first ticket and kept for later ones until OnDestroy.
    if (!_http) _http = std::make_unique<platform::net::HttpClient>(gameObject().host().Dispatcher());
    return *_http;
}

}  // namespace online
