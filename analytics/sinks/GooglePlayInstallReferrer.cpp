/*
 * Asks the platform for install-referrer details and passes them to the caller's callbacks, and
 * reads the advertising id by a separate, direct path. GetInstallInfo fills a process-wide record
 * with a code table and a client, puts both into a listener together with the callbacks, and
 * starts the connection. The platform's answer enters through the listener, moves to the
 * dispatcher if one was set, and is sorted there by response code. UseMainThread has to come
 * before GetInstallInfo, because the listener copies the dispatcher pointer when it is made. Some
 * outcomes are not reported through either callback, so callers should not block on one.
 */
#include "analytics/sinks/GooglePlayInstallReferrer.h"

#include <exception>
#include <mutex>

#include "core/logging/LogSystem.h"
#include "platform/device/AdvertisingId.h"
#include "platform/device/InstallReferrer.h"
#include "platform/dispatch/MainThreadDispatcher.h"

namespace analytics {

namespace {

// The tried flags are kept apart from the results so that a failure is remembered: after a throw
// the flag is true and the result empty, and the attempt is not repeated until Reset.
struct ReferrerRun {
    std::optional<std::map<int, InstallRefererResponse>> responseDict;
    bool tableTried = false;
    std::shared_ptr<platform::device::InstallReferrerClient> client;
    bool clientTried = false;
    // Keeps the latest listener alive after GetInstallInfo returns; a newer request replaces it.
    std::shared_ptr<platform::device::InstallReferrerStateListener> listener;
    platform::dispatch::MainThreadDispatcher* dispatcher = nullptr;
};

// The static is built on first use, which the language makes thread-safe, but later access takes
// no lock, so the public calls belong on one thread.
ReferrerRun& Run() {
    static ReferrerRun run;
    return run;
}

// Carries a platform answer to the main thread, then runs it there.
void OnMainThread(platform::dispatch::MainThreadDispatcher* dispatcher, std::function<void()> action) {
    // With no dispatcher the action runs at once, on whichever thread the platform answered.
    if (dispatcher != nullptr) dispatcher->Enqueue(std::move(action));
    else action();
}

// shared_from_this throws unless a shared_ptr already owns the object, so create it with
// make_shared, as GetInstallInfo does.
class ReferrerStateListener final : public platform::device::InstallReferrerStateListener,
                                    public std::enable_shared_from_this<ReferrerStateListener> {
public:
    // The listener gets its own copy of the table and a share in the client, so an answer that
    // arrives after Reset can still be handled.
    ReferrerStateListener(GooglePlayInstallReferrer::Success onSuccess, GooglePlayInstallReferrer::Failure onFailure,
                          std::map<int, InstallRefererResponse> table,
                          std::shared_ptr<platform::device::InstallReferrerClient> client,
                          platform::dispatch::MainThreadDispatcher* dispatcher)
        : _onSuccess(std::move(onSuccess)),
          _onFailure(std::move(onFailure)),
          _table(std::move(table)),
          _client(std::move(client)),
          _dispatcher(dispatcher) {}

    void onInstallReferrerSetupFinished(int responseCode) override {
        // The queued action holds a shared pointer to the listener, which keeps it alive even if
        // the run record drops it before the action runs.
        OnMainThread(_dispatcher, [self = shared_from_this(), responseCode] { self->SetupFinished(responseCode); });
    }
    void onInstallReferrerServiceDisconnected() override {
        OnMainThread(_dispatcher, [] { core::LogSystem::Trace("[GooglePlayInstallReferrer] Service disconnected"); });
    }

    // Public because GetInstallInfo also calls it when the connection cannot be started. The check
    // matters because calling an empty std::function throws.
    void Fail() const {
        if (_onFailure) _onFailure();
    }

private:
    void SetupFinished(int responseCode) {
        try {
            // Uses find because operator[] would insert a zero value for an unknown code, and zero
            // is OK, so the unknown code would pass as a success.
            auto found = _table.find(responseCode);
            if (found == _table.end()) return;
            const InstallRefererResponse response = found->second;
            core::LogSystem::Trace("[GooglePlayInstallReferrer] Response received: " +
                                   std::string(core::EnumName(response)));
            if (response == InstallRefererResponse::OK) {
                // An exception thrown by onSuccess also stops at this inner handler, so the outer
                // one does not call onFailure after details were already delivered.
                try {
                    std::optional<platform::device::ReferrerDetails> details = _client->getInstallReferrer();
                    if (!details) {
                        core::LogSystem::Trace("[GooglePlayInstallReferrer] No referrerDetails, break");
                        return;
                    }
                    const GooglePlayInstallReferrerDetails read(details->installReferrer,
                                                                details->referrerClickTimestampSeconds,
                                                                details->installBeginTimestampSeconds,
                                                                details->googlePlayInstantParam);
                    if (_onSuccess) _onSuccess(read);
                    _client->endConnection();
                } catch (const std::exception& error) {
                    core::LogSystem::Error(std::string("[GooglePlayInstallReferrer] Can't get referrerDetails. Exception: ") +
                                           error.what());
                }
                return;
            }
            core::LogSystem::Error("[GooglePlayInstallReferrer] Some error occured. Response: " +
                                   std::string(core::EnumName(response)));
            Fail();
        } catch (const std::exception& error) {
            core::LogSystem::Trace(std::string("[GooglePlayInstallReferrer] Can't finish setup. Exception: ") + error.what());
            Fail();
        }
    }

    GooglePlayInstallReferrer::Success _onSuccess;
    GooglePlayInstallReferrer::Failure _onFailure;
    std::map<int, InstallRefererResponse> _table;
    std::shared_ptr<platform::device::InstallReferrerClient> _client;
    platform::dispatch::MainThreadDispatcher* _dispatcher;
};

// A missing text becomes an empty string. The limit counts bytes: 1024 bytes pass unchanged, while
// 1500 are cut to the first 1024.
std::string BoundedReferrer(std::optional<std::string> text) {
    std::string value = text.value_or(std::string());
    if (value.size() > GooglePlayInstallReferrerDetails::MaxReferrerLength) {
        value.resize(GooglePlayInstallReferrerDetails::MaxReferrerLength);
    }
    return value;
}

}  // namespace

// Click time comes before install-begin time here, but the header declares the members the other
// way round. Both are 64-bit integers, so swapped arguments would compile.
GooglePlayInstallReferrerDetails::GooglePlayInstallReferrerDetails(std::optional<std::string> installReferrer,
                                                                   std::int64_t referrerClickTimestampSeconds,
                                                                   std::int64_t installBeginTimestampSeconds,
                                                                   bool googlePlayInstantParam)
    : InstallReferrer(BoundedReferrer(std::move(installReferrer))),
      InstallBeginTimestampSeconds(installBeginTimestampSeconds),
      ReferrerClickTimestampSeconds(referrerClickTimestampSeconds),
      GooglePlayInstantParam(googlePlayInstantParam) {}

void GooglePlayInstallReferrer::UseMainThread(platform::dispatch::MainThreadDispatcher* dispatcher) {
    Run().dispatcher = dispatcher;
}

void GooglePlayInstallReferrer::Reset() {
    // Saved first because assigning a fresh record clears the dispatcher too, and the choice made
    // through UseMainThread must survive.
    platform::dispatch::MainThreadDispatcher* dispatcher = Run().dispatcher;
    Run() = ReferrerRun{};
    Run().dispatcher = dispatcher;
}

void GooglePlayInstallReferrer::GetInstallInfo(Success onSuccess, Failure onFailure) {
    ReferrerRun& run = Run();
    if (!run.tableTried) {
        run.tableTried = true;
        try {
            std::map<int, InstallRefererResponse> table;
            // Codes are looked up by constant name, so the enum's own numbers need not match the
            // platform's. If the platform used 7 for SERVICE_UNAVAILABLE, code 7 would still map
            // to it. The table is moved into the record only when complete, so one missing name
            // leaves none.
            for (const auto& item : core::EnumMembers<InstallRefererResponse>::Items) {
                const std::optional<int> constant = platform::device::InstallReferrerResponse::ByName(std::string(item.Name));
                if (!constant) throw std::runtime_error("no response constant " + std::string(item.Name));
                table[*constant] = item.Value;
            }
            run.responseDict = std::move(table);
        } catch (const std::exception& error) {
            core::LogSystem::Error(std::string("[GooglePlayInstallReferrer] Can't create ResponseDict. Exception: ") +
                                   error.what());
        }
    }
    if (!run.clientTried) {
        run.clientTried = true;
        try {
            run.client = platform::device::InstallReferrerService::NewClient();
        } catch (const std::exception& error) {
            core::LogSystem::Error(std::string("[GooglePlayInstallReferrer] Can't create InstallRefererClient. Exception: ") +
                                   error.what());
        }
    }
    // Later calls also end here after a failed first attempt, until Reset clears the flags;
    // neither callback runs.
    if (!run.responseDict || !run.client) return;
    auto listener = std::make_shared<ReferrerStateListener>(std::move(onSuccess), std::move(onFailure),
                                                            *run.responseDict, run.client, run.dispatcher);
    run.listener = listener;
    try {
        run.client->startConnection(listener);
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[GooglePlayInstallReferrer] Can't connect. Exception: ") + error.what());
        // Runs onFailure on the calling thread, before GetInstallInfo returns.
        listener->Fail();
    }
}

void GooglePlayAdvertisingId::Reset() { _info.reset(); }

// A successful lookup is cached until Reset. There is no tried flag here, so a failed lookup is
// attempted again on the next call.
void GooglePlayAdvertisingId::GetAdvertisingId(const std::function<void(const std::string&)>& callback) {
    if (!_info) {
        try {
            _info = platform::device::AdvertisingIdService::GetInfo();
        } catch (const std::exception& error) {
            core::LogSystem::Error(std::string("[GooglePlayAdvertisingId] Can't create AdvertisingIdClient. Exception: ") +
                                   error.what());
        }
    }
    if (!_info) return;
    std::string id;
    try {
        id = _info->getId();
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[GooglePlayAdvertisingId] Can't connect. Exception: ") + error.what());
        // Failing to read the id still leads to the callback, with EmptyId, whereas having no info
        // object returns above without calling it.
        id = EmptyId;
    }
    if (callback) callback(id);
}

}  // namespace analytics
