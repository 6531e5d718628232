/*
 * Turns each client call into a JSON body on the caller's thread and leaves the HTTP work to one
 * worker, so callers never wait on the network. The public calls serialise their arguments and
 * pass a job to Enqueue; Run takes jobs in order, and each goes through Post and then, where there
 * is one, to its listener. _mutex guards only the queue and the _busy and _stopping flags. The
 * address and HTTP client are fixed before the worker starts, and jobs carry their own text and
 * listener, so neither needs the lock. Calls made before initSDK are dropped, not queued.
 */
#include "platform/attribution/LocalAttributionSdk.h"

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"

#include <nlohmann/json.hpp>

namespace platform::attribution {

namespace {

// Starting from an explicit object makes an empty map serialise as {} rather than null.
nlohmann::json TextObject(const TextMap& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

}  // namespace

LocalAttributionSdk::LocalAttributionSdk(std::string serverUrl, std::string deviceId)
    : _serverUrl(std::move(serverUrl)), _deviceId(std::move(deviceId)) {
    while (!_serverUrl.empty() && _serverUrl.back() == '/') _serverUrl.pop_back();
    _usable = !_serverUrl.empty() && net::IsSecureOrLoopback(_serverUrl);
    // HttpClient takes a dispatcher in its constructor; only the blocking SendSync is used here.
    _unusedDispatcher = std::make_unique<dispatch::MainThreadDispatcher>();
    if (_usable) _http = std::make_unique<net::HttpClient>(*_unusedDispatcher);
    // Started last, since Run and its jobs use the members set above. It runs even without a
    // usable address, so start and purchase listeners still hear of the failure from the worker.
    _worker = std::thread([this] { Run(); });
}

// Jobs still queued are run before the join returns, so destruction can last as long as their
// requests. The join also keeps the `this` captured by the jobs valid.
LocalAttributionSdk::~LocalAttributionSdk() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
}

void LocalAttributionSdk::Enqueue(Job job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void LocalAttributionSdk::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Waking with an empty queue means _stopping is set; with jobs left, the loop goes on
        // until they are done.
        if (_jobs.empty()) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // Set under the same lock as the pop, so WaitIdle can't see an empty queue while the last
        // job is still running.
        _busy = true;
        // Unlocked while the job runs, so other threads, and listeners called by the job, can
        // queue more calls.
        lock.unlock();
        try {
            job();
        } catch (...) {
            // A listener that throws ends that call only.
        }
        lock.lock();
        _busy = false;
        if (_jobs.empty()) _idle.notify_all();
    }
}

// Must not be called from a listener: _busy stays true until that listener returns, so the wait
// would never end.
void LocalAttributionSdk::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

// Runs on the worker and blocks it until the request ends. After an HTTP failure `reply` still
// holds the body, and a response without error text gives its status, such as "HTTP 503".
bool LocalAttributionSdk::Post(const std::string& path, const std::string& body, std::string& reply,
                               std::string& error) {
    if (!_http) {
        error = "the attribution service has no usable address";
        return false;
    }
    auto request = net::HttpRequest::Post(_serverUrl + path, body, "application/json");
    request.SetTimeoutSeconds(kTimeoutSeconds);
    const net::HttpResponse response = _http->SendSync(request);
    reply = response.Body();
    if (!response.IsSuccess()) {
        error = response.Error().empty() ? "HTTP " + std::to_string(response.StatusCode()) : response.Error();
        return false;
    }
    return true;
}

// Only stores the values. A later call replaces the listener for future starts, while a start
// already queued keeps the one it copied.
void LocalAttributionSdk::initSDK(const std::string& devKey, const std::string& appId,
                                  std::shared_ptr<IConversionDataListener> listener) {
    _devKey = devKey;
    _appId = appId;
    _listener = std::move(listener);
    _initialized = true;
}

void LocalAttributionSdk::startSDK() {
    if (!_initialized) return;
    nlohmann::json body = {{"dev_key", _devKey}, {"app_id", _appId}, {"device_id", _deviceId}};
    Enqueue([this, text = body.dump(), listener = _listener] {
        std::string reply, error;
        // A failed start ends the job, so the listener hears one failure and no conversion data is
        // asked for.
        if (!Post("/attribution/start", text, reply, error)) {
            if (listener) listener->onConversionDataFail(error);
            return;
        }
        if (!Post("/attribution/conversion_data", text, reply, error)) {
            if (listener) listener->onConversionDataFail(error);
            return;
        }
        if (listener) listener->onConversionDataSuccess(reply);
    });
}

void LocalAttributionSdk::sendEvent(const std::string& eventName, const TextMap& eventValues) {
    if (!_initialized) return;
    nlohmann::json body = {{"dev_key", _devKey},
                           {"app_id", _appId},
                           {"device_id", _deviceId},
                           {"event_name", eventName},
                           {"event_values", TextObject(eventValues)}};
    Enqueue([this, text = body.dump()] {
        std::string reply, error;
        // The result is dropped: a failed event is neither reported nor sent again.
        Post("/attribution/events", text, reply, error);
    });
}

void LocalAttributionSdk::validateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                                       const std::string& purchaseData, const std::string& price,
                                                       const std::string& currency,
                                                       const TextMap& additionalParameters,
                                                       std::shared_ptr<IValidateReceiptListener> listener) {
    if (!_initialized) return;
    nlohmann::json body = {{"dev_key", _devKey},
                           {"app_id", _appId},
                           {"device_id", _deviceId},
                           {"public_key", publicKey},
                           {"signature", signature},
                           {"purchase_data", purchaseData},
                           {"price", price},
                           {"currency", currency},
                           {"additional_parameters", TextObject(additionalParameters)}};
    Enqueue([this, text = body.dump(), listener = std::move(listener)] {
        std::string reply, error;
        if (!Post("/attribution/validate_purchase", text, reply, error)) {
            if (listener) listener->didFinishValidateReceiptWithError(error.empty() ? reply : error);
            return;
        }
        if (listener) listener->didFinishValidateReceipt(reply);
    });
}

// Sent as a request of its own; the data is not kept or merged into later events.
void LocalAttributionSdk::setAdditionalData(const TextMap& customData) {
    if (!_initialized) return;
    nlohmann::json body = {
        {"dev_key", _devKey}, {"app_id", _appId}, {"device_id", _deviceId}, {"data", TextObject(customData)}};
    Enqueue([this, text = body.dump()] {
        std::string reply, error;
        Post("/attribution/additional_data", text, reply, error);
    });
}

void LocalAttributionSdk::setSharingFilterForAllPartners() {
    if (!_initialized) return;
    nlohmann::json body = {{"dev_key", _devKey}, {"app_id", _appId}, {"device_id", _deviceId}};
    Enqueue([this, text = body.dump()] {
        std::string reply, error;
        Post("/attribution/sharing_filter", text, reply, error);
    });
}

}  // namespace platform::attribution
