/*
 * Gives the pipeline tests a controlled surrounding and a record of what happens in it. The
 * settings made by the rig call back into it, so log lines and exceptions collect in its lists,
 * while its public switches decide whether the pipeline is enabled and online. Time is derived
 * from the harness's fake clock and moves only when a test steps the host. The recording logger
 * stands at the sending end: it stores a batch with its handler, and the test later answers
 * through that handler.
 */
#pragma once
// A pipeline settings record whose callbacks record what the pipeline logs,
// a UTC clock that follows the host's fake clock, and a logger that keeps
// each batch so a test reports the outcomes itself.

#include <chrono>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "analytics/publisher/CustomAnalyticsSettings.h"
#include "analytics/publisher/custom/Exceptions.h"
#include "analytics/publisher/custom/IEventLogger.h"
#include "tests/support/HostFixture.h"

namespace pipeline_test {

using namespace Orvex::Analytics::Custom;
using platform::log::LogType;

struct Line {
    LogType type;
    std::string text;
};

// The clock and the settings' callbacks hold a pointer to the rig, so it must stay in place and
// outlive whatever was built from them.
class PipelineRig {
public:
    explicit PipelineRig(test_support::HostHarness& harness) : _harness(harness) {}

    // 2026-05-01 00:00:00 UTC when the fake clock reads 1000 s.
    core::DateTime Now() const {
        using namespace std::chrono;
        // A clock of 1030.5 s gives 30500 ms and so 00:00:30.5. Adding 0.5 before the cast, which
        // cuts off the fraction, rounds to the nearest millisecond for readings from 1000 s
        // upwards.
        return core::DateTime(sys_days(year(2026) / 5 / 1)) +
               milliseconds(static_cast<long long>((_harness.clock().Now() - 1000.0) * 1000.0 + 0.5));
    }
    std::function<core::DateTime()> Clock() const {
        return [this] { return Now(); };
    }

    CustomAnalyticsSettings MakeSettings(platform::engine::SceneObject* context, std::string endpoint = {},
                                         std::string apiKey = "6f1d2c3b-4a59-4e8d-9c7b-1a2b3c4d5e6f",
                                         std::string version = "1.2", bool whiteListAll = true) {
        return CustomAnalyticsSettings(
            context, "google", std::move(endpoint), "Lorvane_QA", std::move(apiKey), std::move(version),
            [this] { return enabled; }, [this](LogType type, std::string_view text) { lines.push_back({type, std::string(text)}); },
            {}, [this](const std::exception& e) { exceptions.push_back(Kind(e) + ": " + e.what()); },
            /*sendCustomUserIdToAmplitude=*/true, /*useObsoleteIpResolver=*/false, std::nullopt, whiteListAll,
            [this] { return reachability; });
    }

    // Types not listed here give "other", so they still show up in the list of exceptions.
    static std::string Kind(const std::exception& e) {
        if (dynamic_cast<const Exceptions::QueueOverflowException*>(&e)) return "QueueOverflowException";
        if (dynamic_cast<const Exceptions::EventValidationFailedException*>(&e)) return "EventValidationFailedException";
        if (dynamic_cast<const Exceptions::ConnectionErrorException*>(&e)) return "ConnectionErrorException";
        if (dynamic_cast<const Exceptions::ServerErrorException*>(&e)) return "ServerErrorException";
        return "other";
    }
    int CountExceptions(const std::string& kind) const {
        int n = 0;
        // rfind with position 0 matches only at the start, and the colon keeps a longer kind with
        // the same beginning from counting.
        for (const auto& e : exceptions) n += e.rfind(kind + ":", 0) == 0;
        return n;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    bool LoggedAnywhere(const std::string& part) const {
        if (Logged(part)) return true;
        for (const auto& e : exceptions) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<Line> lines;
    std::vector<std::string> exceptions;
    bool enabled = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

private:
    test_support::HostHarness& _harness;
};

// Keeps each batch and its handler; the test reports outcomes.
class RecordingLogger final : public IEventLogger {
public:
    // Returns without calling the handler, so the events stay in use until the test calls Answer.
    // Only the ids are kept.
    void LogEvents(const std::vector<AnalyticsEventState>& events, platform::engine::Behaviour&,
                   EventHandler handler) override {
        std::vector<std::string> ids;
        for (const auto& e : events) ids.push_back(e.Id);
        batches.push_back(std::move(ids));
        handlers.push_back(std::move(handler));
    }
    // Gives each event of the batch the same outcome. at() throws if that batch was never sent.
    void Answer(std::size_t batch, EventStatusState state, std::int64_t code = 200) {
        for (const auto& id : batches.at(batch)) handlers.at(batch)(id, EventStatus{state, code});
    }
    // The two lists grow together: handlers[i] belongs to batches[i].
    std::vector<std::vector<std::string>> batches;
    std::vector<EventHandler> handlers;
};

}  // namespace pipeline_test
