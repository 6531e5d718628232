#pragma once
// The customer-support service in the game: a component on a scene object of
// its own that survives scene loads (HelpshiftSystemInstaller makes it).
//
// Protocol: Construct (the container's injection) installs the SDK with the
// app id, the domain and GetInstallConfig, sets its language to the current
// one (and again on every LocalizationChangedSignal), logs "[Helpshift]
// Helpshift installed" and becomes the receiver of the SDK's reports, which
// arrive by name through HandleSdkMessage. ShowFAQs opens the SDK's questions
// screen with the custom issue fields, then sets the waiting count to 0 and
// fires HelpshiftNotificationUpdatedSignal.
//
// CreateIssue posts one ticket at a time, as a routine on the shared runner:
// a newer ticket stops the running post, which then resolves false, and so
// does a post still running when the component is destroyed. The promise
// resolves true exactly when the service answered with a status below 400,
// and never rejects. The request carries the player's backend session in
// "X-Backend-Session" (the service files tickets of signed-in players only)
// and, only when TokenWrite is set, "Authorization: Basic" of it; it goes
// only over https or to this machine. Neither credential is ever logged.
// Main thread only.

#include "core/runtime/GameVersion.h"
#include "online/community/support/HelpshiftSettings.h"
#include "online/community/support/IHelpshiftSystem.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/json/JsonFwd.h"
#include "platform/net/HttpClient.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace analytics {
class AnalyticsUserProperties;
}
namespace app {
class AsyncManager;
class LocalizationSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::support {
class ISupportSdk;
}
namespace save {
class ISaveManager;
}

namespace online {

class ABTestManager;
class IBackendSessionSource;
class IRemoteSettingsManager;

class HelpshiftSystem final : public platform::engine::Behaviour, public IHelpshiftSystem {
public:
    using Interfaces = platform::di::Interfaces<IHelpshiftSystem>;
    // Field key to (field type, value).
    using CustomIssueFields = std::map<std::string, std::pair<std::string, std::string>>;

    HelpshiftSystem();
    ~HelpshiftSystem() override;

    void Construct(platform::di::Id<"HelpshiftSettings", const HelpshiftSettings&> settings,
                   platform::di::Id<"HelpshiftObjectName", std::string> objectName,
                   platform::support::ISupportSdk& sdk, analytics::AnalyticsUserProperties& userProperties,
                   platform::signals::SignalBus& signalBus, app::LocalizationSystem& localizationSystem,
                   core::GameVersion gameVersion, app::AsyncManager& asyncManager,
                   save::ISaveManager& saveManager, ABTestManager& abTestManager,
                   IRemoteSettingsManager& remoteSettingsManager, IBackendSessionSource& backendSession);

    void ShowFAQs() override;
    int GetNotificationCount() const override { return _notificationCount; }
    platform::promise::Promise<bool> CreateIssue(const std::string& title, const std::string& message) override;

    // The SDK's reports, by operation name with their one text argument.
    void HandleSdkMessage(const std::string& name, const std::string& argument);

    std::map<std::string, std::string> GetApiConfig() const;
    platform::json::Json GetInstallConfig() const;
    CustomIssueFields GetCustomIssueFieldsNativeX() const;
    // {key: {"type": field type, "value": value}}
    static platform::json::Json GetFieldsTypeValue(const CustomIssueFields& fields);
    static std::string GetPlatform();
    static std::string GetStore();
    std::string GetAbTestInfo() const;

    const std::string& ObjectName() const { return _objectName; }
    bool IsPosting() const { return _postPromise.has_value(); }

protected:
    void OnDestroy() override;

private:
    void OnLocalizationChanged();
    void SetLanguage();
    void ReadCount(const char* logText, const std::string& argument);
    platform::routines::Routine Post(platform::net::HttpRequest request);
    // Ends the running post (if any): its promise resolves false.
    void StopPost();
    platform::net::HttpClient& Http();

    platform::support::ISupportSdk* _sdk = nullptr;
    HelpshiftSettings _settings;
    std::string _objectName;
    std::int32_t _notificationCount = 0;
    analytics::AnalyticsUserProperties* _userProperties = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    app::LocalizationSystem* _localizationSystem = nullptr;
    core::GameVersion _gameVersion;
    app::AsyncManager* _asyncManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    ABTestManager* _abTestManager = nullptr;
    IRemoteSettingsManager* _remoteSettingsManager = nullptr;
    IBackendSessionSource* _backendSession = nullptr;
    bool _subscribed = false;
    // Cleared on destruction: the SDK's receiver outlives nothing it calls.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    std::unique_ptr<platform::net::HttpClient> _http;
    platform::routines::RoutineHandle _postRoutine;
    platform::net::HttpTransfer _transfer;
    std::optional<platform::promise::Promise<bool>> _postPromise;
};

}  // namespace online
