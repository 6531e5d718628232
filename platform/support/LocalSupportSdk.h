#pragma once
// The support SDK on this machine: there are no screens of its own, so the
// questions screen is the service's web help centre, opened through the
// link opener (an address the opener would refuse is not handed to it).
// It keeps what the game handed it (app id, domain, options, language, the
// questions screen's options) for tests, and the device log in memory.
// Report plays one report of the service: it reaches the receiver through
// the main-thread dispatcher (the host's next frame), never inside the
// caller's own call, and not after the SDK is gone.

#include "platform/json/JsonFwd.h"
#include "platform/support/LocalSupportDeviceLog.h"
#include "platform/support/SupportSdk.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::dispatch {
class MainThreadDispatcher;
}
namespace platform::ui {
class IUrlOpener;
}

namespace platform::support {

class LocalSupportSdk final : public ISupportSdk {
public:
    // `urlOpener` may be null: the questions screen then opens nothing.
    LocalSupportSdk(platform::dispatch::MainThreadDispatcher& dispatcher, platform::ui::IUrlOpener* urlOpener,
                    std::string helpCenterUrl);
    ~LocalSupportSdk() override;

    void Install(const std::string& appId, const std::string& domain, const platform::json::Json& options) override;
    void SetSDKLanguage(const std::string& languageCode) override { _language = languageCode; }
    void ShowFAQs(const platform::json::Json& options) override;
    ISupportDeviceLog& DeviceLog() override { return _deviceLog; }
    void SetReceiver(Receiver receiver) override { _receiver = std::move(receiver); }

    // A report of the service, delivered on the main thread later.
    void Report(std::string name, std::string argument);

    bool IsInstalled() const { return _installed; }
    const std::string& AppId() const { return _appId; }
    const std::string& Domain() const { return _domain; }
    const platform::json::Json& InstallOptions() const { return *_installOptions; }
    const std::string& Language() const { return _language; }
    // The options of every questions screen shown, oldest first.
    const std::vector<platform::json::Json>& ShownFaqs() const { return _shownFaqs; }
    LocalSupportDeviceLog& Log() { return _deviceLog; }

private:
    platform::dispatch::MainThreadDispatcher& _dispatcher;
    platform::ui::IUrlOpener* _urlOpener;
    std::string _helpCenterUrl;
    bool _installed = false;
    std::string _appId;
    std::string _domain;
    std::unique_ptr<platform::json::Json> _installOptions;
    std::string _language;
    std::vector<platform::json::Json> _shownFaqs;
    LocalSupportDeviceLog _deviceLog;
    Receiver _receiver;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::support
