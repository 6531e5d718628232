/*
 * Keeps what it is handed in members and turns reports into tasks on the dispatcher. A task looks
 * up the receiver when it runs, so one set after Report but before delivery still gets the report.
 * The shared _alive flag ties queued tasks to this object's lifetime.
 */
#include "platform/support/LocalSupportSdk.h"

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/json/Json.h"
#include "platform/log/Debug.h"
#include "platform/ui/links/IUrlOpener.h"
#include "platform/ui/links/OpenableUrl.h"

namespace platform::support {

LocalSupportSdk::LocalSupportSdk(platform::dispatch::MainThreadDispatcher& dispatcher,
                                 platform::ui::IUrlOpener* urlOpener, std::string helpCenterUrl)
    : _dispatcher(dispatcher),
      _urlOpener(urlOpener),
      _helpCenterUrl(std::move(helpCenterUrl)),
      _installOptions(std::make_unique<platform::json::Json>(platform::json::Json::object())) {}

// Queued tasks hold their own reference to the flag, so they can still read it once the members
// are gone.
LocalSupportSdk::~LocalSupportSdk() { *_alive = false; }

void LocalSupportSdk::Install(const std::string& appId, const std::string& domain,
                              const platform::json::Json& options) {
    _installed = true;
    _appId = appId;
    _domain = domain;
    *_installOptions = options;
}

void LocalSupportSdk::ShowFAQs(const platform::json::Json& options) {
    // Recorded before the checks, so a call that opens nothing still appears in ShownFaqs.
    _shownFaqs.push_back(options);
    if (_urlOpener == nullptr) return;
    if (!platform::ui::IsOpenableUrl(_helpCenterUrl)) {
        platform::log::Debug::LogWarning("[support] the help centre's address cannot be opened: \"" + _helpCenterUrl +
                                         "\"");
        return;
    }
    _urlOpener->OpenURL(_helpCenterUrl);
}

void LocalSupportSdk::Report(std::string name, std::string argument) {
    _dispatcher.Enqueue([this, alive = _alive, name = std::move(name), argument = std::move(argument)] {
        // The flag is tested first because _receiver is reached through this, which is invalid
        // once the flag is false.
        if (!*alive || !_receiver) return;
        // A copy: the receiver may replace itself.
        Receiver receiver = _receiver;
        receiver(name, argument);
    });
}

}  // namespace platform::support
