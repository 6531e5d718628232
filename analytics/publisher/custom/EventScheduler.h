#pragma once
// Runs once per frame (Update, from the per-frame trigger): first reads the
// event files of earlier runs, one per frame, into the queue; then, while
// the internet is reachable and the pipeline enabled, hands at most one batch
// per frame to the logger: when the flush interval has passed since the last
// batch, or at once while more than MaxBatchSize events are ready. Each
// reported outcome discards the event, or returns it with a later ready time
// until its attempts reach the maximum of the failure's kind.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "analytics/publisher/CustomAnalyticsSettings.h"
#include "analytics/publisher/custom/AnalyticsEventState.h"
#include "analytics/publisher/custom/IEventLogger.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::engine {
class Behaviour;
}

namespace Orvex::Analytics::Custom {

class AnalyticsStateManager;
class EventQueue;

class EventScheduler {
public:
    enum class ReturnToQueueResult : int { NoStateFound = 0, MaxRetryCountReached = 1, Return = 2 };

    EventScheduler(const CustomAnalyticsSettings& settings, platform::engine::Behaviour& context,
                   AnalyticsStateManager& stateManager, EventQueue& queue, IEventLogger& logger);
    ~EventScheduler();

    void Update();
    bool IsPreloadFinished() const { return _preloadFinished; }

private:
    bool TryPreloadEvents();
    void OnEventSent(const std::string& id, EventStatus status);
    ReturnToQueueResult ReturnToQueueOrDiscard(const std::string& id, std::int32_t maximum);

    const CustomAnalyticsSettings& _settings;
    platform::engine::ObjectRef<platform::engine::Behaviour> _context;
    AnalyticsStateManager& _stateManager;
    EventQueue& _queue;
    IEventLogger& _logger;
    bool _preloadStarted = false;
    bool _preloadFinished = false;
    std::deque<std::string> _preloadQueue;
    // Outcomes reported after the scheduler is gone are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Orvex::Analytics::Custom
