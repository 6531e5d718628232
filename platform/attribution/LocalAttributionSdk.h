#pragma once
// The attribution client over the service's local stand-in
// ("/attribution/..." of server/, server/README.md). Calls are queued to the
// client's own worker thread, which posts them one after another and calls
// the listeners from there. Start posts the developer key, the app id and
// the device id, then asks for the install's conversion data. An address
// that is neither https nor http to this machine leaves the client unable
// to start (nothing is sent). The developer key goes to the service only:
// nothing here logs it.

#include "platform/attribution/AttributionSdk.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform::dispatch {
class MainThreadDispatcher;
}
namespace platform::net {
class HttpClient;
}

namespace platform::attribution {

class LocalAttributionSdk final : public IAttributionSdk {
public:
    static constexpr int kTimeoutSeconds = 15;

    LocalAttributionSdk(std::string serverUrl, std::string deviceId);
    ~LocalAttributionSdk() override;
    LocalAttributionSdk(const LocalAttributionSdk&) = delete;
    LocalAttributionSdk& operator=(const LocalAttributionSdk&) = delete;

    void setIsDebug(bool debug) override { _debug = debug; }
    void initSDK(const std::string& devKey, const std::string& appId,
                 std::shared_ptr<IConversionDataListener> listener) override;
    void startSDK() override;
    bool isInitialized() const override { return _initialized; }
    void sendEvent(const std::string& eventName, const TextMap& eventValues) override;
    void validateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                      const std::string& purchaseData, const std::string& price,
                                      const std::string& currency, const TextMap& additionalParameters,
                                      std::shared_ptr<IValidateReceiptListener> listener) override;
    void setAdditionalData(const TextMap& customData) override;
    void setSharingFilterForAllPartners() override;

    bool IsDebug() const { return _debug; }
    // Blocks until every call queued so far has been sent and its
    // listeners called (tests and shutdown).
    void WaitIdle();

private:
    using Job = std::function<void()>;
    void Enqueue(Job job);
    void Run();
    // The reply body, or no value after a failure (the error text in `error`).
    bool Post(const std::string& path, const std::string& body, std::string& reply, std::string& error);

    std::string _serverUrl;
    std::string _deviceId;
    std::string _devKey;
    std::string _appId;
    bool _debug = false;
    bool _initialized = false;
    bool _usable = false;
    std::shared_ptr<IConversionDataListener> _listener;
    std::unique_ptr<dispatch::MainThreadDispatcher> _unusedDispatcher;
    std::unique_ptr<net::HttpClient> _http;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    bool _busy = false;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace platform::attribution
