#pragma once
// The autoplay bot's session reports to the test report server: one form
// POST per record through WebQuery::Query (no "api_version"), each keyed by
// "session_guid". Developer builds only (GAME_DEVELOPER_BUILD): a player's
// build holds none of it. Every record goes to the report address of the
// URL settings and nowhere else; without one the promise rejects with
// WebQueryException and nothing is sent. Nothing is retried: a failed report
// is lost, and its promise rejects.

#include <string>

namespace online {

// The reply to a screenshot (the envelope's data).
struct ReportScreenshotDescription {
    std::string id;
};

}  // namespace online

#if GAME_DEVELOPER_BUILD

#include "online/packs/UrlSettings.h"
#include "platform/promise/Promise.h"

#include <cstdint>

namespace platform::engine {
class Behaviour;
}

namespace online {

class ReportInternal {
public:
    using ScreenshotDescription = ReportScreenshotDescription;
    using Runner = platform::engine::Behaviour;
    using Done = platform::promise::Promise<void>;

    static Done Start(Runner& runner, const UrlSettings& urls, const std::string& appVersion,
                      const std::string& sessionGuid, const std::string& deviceModel);
    static Done Finish(Runner& runner, const UrlSettings& urls, const std::string& sessionGuid);
    static Done LevelComplete(Runner& runner, const UrlSettings& urls, const std::string& sessionGuid,
                              const std::string& level, bool failed, const std::string& metadata);
    static Done Error(Runner& runner, const UrlSettings& urls, const std::string& sessionGuid,
                      const std::string& message, const std::string& stackTrace, const std::string& screenshot,
                      const std::string& metadata);
    static Done PushLog(Runner& runner, const UrlSettings& urls, const std::string& sessionGuid,
                        const std::string& message, const std::string& stackTrace, const std::string& type,
                        const std::string& screenshot, const std::string& metadata);
    // The memory arguments come in another order than the fields go out:
    // "mem" is the total.
    static Done PushPerformance(Runner& runner, const UrlSettings& urls, const std::string& sessionGuid,
                                std::int32_t cpu, std::int64_t zoltMemory, std::int64_t reservedMemory,
                                std::int64_t allocatedMemory, std::int64_t totalMemory, std::int32_t temperature,
                                std::int32_t level);
    static platform::promise::Promise<ScreenshotDescription> Screenshot(Runner& runner, const UrlSettings& urls,
                                                                        const std::string& sessionGuid,
                                                                        const std::string& screenshot,
                                                                        const std::string& metadata);
};

}  // namespace online

#endif
