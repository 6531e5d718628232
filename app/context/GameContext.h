#pragma once
// The process-wide services that exist outside the dependency containers:
// the publisher's analytics facade, its web request manager and the JSON
// serializer they use. The first Instance() builds them, in this order: the
// EngineContext host (created on first use, so a live Host is needed), the
// request manager hosted on it, the serializer, the two analytics settings
// records, the facade, and the publisher's event pipeline, which the facade
// feeds from then on (built only when it has an address: the settings' or
// the local server's "/analytics"). They live until the process ends (tests
// start afresh with RecreateInstance after making their Host).
//
// The analytics keys of Configs go into the settings records only; nothing
// here logs them or puts them in an error text. HostContext() is weak: it is
// nullptr once the host object has been destroyed. Main thread only.

#include <memory>

#include "analytics/publisher/AnalyticsFacade.h"
#include "analytics/publisher/custom/CustomAnalytics.h"
#include "app/context/EngineContext.h"
#include "core/orvex/SingleInstance.h"
#include "core/orvex/WebRequestManager.h"
#include "platform/engine/objects/ObjectRef.h"

namespace core {
class TypedJsonSerializer;
}

namespace app {

class GameContext : public Orvex::Utils::SingleInstance<GameContext> {
public:
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    Orvex::Analytics::AnalyticsFacade& Analytics() { return *_analytics; }
    // nullptr when no address is known.
    Orvex::Analytics::Custom::CustomAnalytics* CustomAnalytics() const { return _customAnalytics.get(); }
    EngineContext* HostContext() const { return _hostContext.Get(); }
    Orvex::Web::WebRequestManager& RequestManager() { return *_requestManager; }
    const core::TypedJsonSerializer& JsonSerializer() const { return *_jsonSerializer; }

private:
    platform::engine::ObjectRef<EngineContext> _hostContext;
    std::shared_ptr<Orvex::Web::WebRequestManager> _requestManager;
    std::shared_ptr<const core::TypedJsonSerializer> _jsonSerializer;
    std::unique_ptr<Orvex::Analytics::AnalyticsFacade> _analytics;
    std::unique_ptr<Orvex::Analytics::Custom::CustomAnalytics> _customAnalytics;
};

}  // namespace app
