/*
 * Reports play sessions to a separate report server, and is compiled only when
 * GAME_DEVELOPER_BUILD is set, so callers need the same condition. Each call turns its arguments
 * into text form fields and posts them to a fixed path below UrlReportServer. The calls keep no
 * state: the session GUID passed in by the caller is what ties a session's records together. Most
 * go through Post, which discards the reply; Screenshot parses its reply into a record.
 */
#include "online/web/ReportInternal.h"

#if GAME_DEVELOPER_BUILD

#include "online/web/WebQuery.h"
#include "online/web/WebQueryExceptions.h"

namespace online {
namespace {

// An absent address becomes a rejected promise instead of a throw, so callers handle it like a
// failed request. T matches the result type of the call that gives up.
template <class T>
platform::promise::Promise<T> NoAddress() {
    return platform::promise::Promise<T>::Rejected(WebQueryException("No report server address in the URL settings"));
}

// The path is appended to the address as it stands, which is why each one begins with a slash. The
// empty continuation turns the promise of a reply text into one without a value; a successful
// reply is therefore never inspected here.
ReportInternal::Done Post(ReportInternal::Runner& runner, const UrlSettings& urls, const char* path,
                          WebFields fields) {
    if (urls.UrlReportServer.empty()) return NoAddress<void>();
    return WebQuery::Query(runner, urls.UrlReportServer + path, std::move(fields)).Then([](const std::string&) {});
}

}  // namespace

ReportInternal::Done ReportInternal::Start(Runner& runner, const UrlSettings& urls, const std::string& appVersion,
                                           const std::string& sessionGuid, const std::string& deviceModel) {
    return Post(runner, urls, "/session/start",
                {{"app_version", appVersion}, {"session_guid", sessionGuid}, {"device_model", deviceModel}});
}

ReportInternal::Done ReportInternal::Finish(Runner& runner, const UrlSettings& urls, const std::string& sessionGuid) {
    return Post(runner, urls, "/session/finish", {{"session_guid", sessionGuid}});
}

// Covers lost levels as well as won ones: the flag travels as the word "true" or "false", not as 1
// or 0.
ReportInternal::Done ReportInternal::LevelComplete(Runner& runner, const UrlSettings& urls,
                                                   const std::string& sessionGuid, const std::string& level,
                                                   bool failed, const std::string& metadata) {
    return Post(runner, urls, "/session/level_complete",
                {{"session_guid", sessionGuid},
                 {"level", level},
                 {"failed_to_complete", failed ? "true" : "false"},
                 {"metadata", metadata}});
}

ReportInternal::Done ReportInternal::Error(Runner& runner, const UrlSettings& urls, const std::string& sessionGuid,
                                           const std::string& message, const std::string& stackTrace,
                                           const std::string& screenshot, const std::string& metadata) {
    return Post(runner, urls, "/session/error_record",
                {{"session_guid", sessionGuid},
                 {"message", message},
                 {"stacktrace", stackTrace},
                 {"screenshot", screenshot},
                 {"metadata", metadata}});
}

// Differs from Error in its path and in the extra type field, which lets one call carry several
// kinds of message.
ReportInternal::Done ReportInternal::PushLog(Runner& runner, const UrlSettings& urls, const std::string& sessionGuid,
                                             const std::string& message, const std::string& stackTrace,
                                             const std::string& type, const std::string& screenshot,
                                             const std::string& metadata) {
    return Post(runner, urls, "/session/log_record",
                {{"session_guid", sessionGuid},
                 {"message", message},
                 {"type", type},
                 {"stacktrace", stackTrace},
                 {"screenshot", screenshot},
                 {"metadata", metadata}});
}

// The four memory figures share one type, so swapped arguments would compile unnoticed. Their
// order is zolt, reserved, allocated, total, while the total is sent first, under the plain name
// "mem".
ReportInternal::Done ReportInternal::PushPerformance(Runner& runner, const UrlSettings& urls,
                                                     const std::string& sessionGuid, std::int32_t cpu,
                                                     std::int64_t zoltMemory, std::int64_t reservedMemory,
                                                     std::int64_t allocatedMemory, std::int64_t totalMemory,
                                                     std::int32_t temperature, std::int32_t level) {
    return Post(runner, urls, "/session/log_performance",
                {{"session_guid", sessionGuid},
                 {"cpu", std::to_string(cpu)},
                 {"mem", std::to_string(totalMemory)},
                 {"mem_zolt", std::to_string(zoltMemory)},
                 {"mem_reserved", std::to_string(reservedMemory)},
                 {"mem_allocated", std::to_string(allocatedMemory)},
                 {"temp", std::to_string(temperature)},
                 {"level", std::to_string(level)}});
}

// Bypasses Post because the caller needs the reply, read from JSON into a ScreenshotDescription.
// The address check is therefore repeated here, with the rejection typed to match.
platform::promise::Promise<ReportInternal::ScreenshotDescription> ReportInternal::Screenshot(
    Runner& runner, const UrlSettings& urls, const std::string& sessionGuid, const std::string& screenshot,
    const std::string& metadata) {
    if (urls.UrlReportServer.empty()) return NoAddress<ScreenshotDescription>();
    return WebQuery::QueryJSONObject<ScreenshotDescription>(
        runner, urls.UrlReportServer + "/session/log_screenshot",
        {{"session_guid", sessionGuid}, {"screenshot", screenshot}, {"metadata", metadata}});
}

}  // namespace online

#endif
