#pragma once
// Posts a batch as JSON to "<Endpoint>/EventReceiver/batch" from a routine
// on the context component and reports each event's outcome from the
// answer's Results (events the answer leaves out get none this run). No
// answer within RequestTimeout seconds of the host's unscaled time counts as
// a connection failure for the whole batch. The key never appears in a log
// line. Several batches may be in flight at once.

#include <memory>
#include <string>
#include <vector>

#include "analytics/publisher/CustomAnalyticsSettings.h"
#include "analytics/publisher/custom/IEventLogger.h"

namespace platform::net {
class HttpClient;
}

namespace Orvex::Analytics::Custom {

class AnalyticsStateManager;
class UserIdTracker;

class RemoteEventLogger final : public IEventLogger {
public:
    static constexpr int RequestTimeout = 60;
    static constexpr const char* BatchPath = "/EventReceiver/batch";

    RemoteEventLogger(const CustomAnalyticsSettings& settings, UserIdTracker& tracker,
                      AnalyticsStateManager& stateManager);
    ~RemoteEventLogger() override;

    void LogEvents(const std::vector<AnalyticsEventState>& events, platform::engine::Behaviour& context,
                   EventHandler handler) override;

    // The answer of one batch (body, HTTP status), reported through `handler`.
    void HandleLogResponse(const std::string& body, long statusCode, const std::vector<std::string>& ids,
                           const EventHandler& handler);

private:
    struct Batch;
    static void Report(const CustomAnalyticsSettings& settings, const EventHandler& handler, const std::string& id,
                       EventStatus status);
    void HandleRequestResult(const Batch& batch, int outcome, long statusCode, const std::string& body);

    const CustomAnalyticsSettings& _settings;
    UserIdTracker& _tracker;
    AnalyticsStateManager& _stateManager;
    std::unique_ptr<platform::net::HttpClient> _client;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Orvex::Analytics::Custom
