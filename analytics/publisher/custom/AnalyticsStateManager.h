#pragma once
// The pipeline's files under "<data folder>/Analytics": the persistent state
// ("state.json") and one file per waiting event ("Cache/<id>"), plus the
// run-time state. Built by CustomAnalytics, which shares it with the queue,
// the scheduler, the tracker and the loggers; main thread only.
//
// Every file operation catches what fails, hands it to the exception log and
// goes on. Files are written to a temporary name and renamed into place, so
// a crash leaves the old file or the new one. A state file that cannot be
// read, or reads as no record, is set aside as "state.json.damaged" and a
// new record is used. Only names that are identifiers are opened or deleted;
// files above 256 KiB are not read. SaveEvent first applies the capacity
// rule: at QueueSizeHardLimit files the oldest (by birth time where the file
// system keeps one, else by modification time, then by name) are removed.
// The file count is listed once, at the first save, then kept by adding and
// subtracting.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/publisher/CustomAnalyticsSettings.h"
#include "analytics/publisher/custom/AnalyticsEventState.h"
#include "analytics/publisher/custom/CustomAnalyticsPersistentState.h"

namespace Orvex::Analytics::Custom {

class AnalyticsStateManager {
public:
    using UtcClock = std::function<core::DateTime()>;
    static constexpr std::uintmax_t MaxFileSize = 256 * 1024;

    // `clock` empty: the device's UTC clock.
    AnalyticsStateManager(const CustomAnalyticsSettings& settings, std::filesystem::path dataFolder,
                          UtcClock clock = {});

    CustomAnalyticsPersistentState& PersistentState() { return _persistentState; }
    CustomAnalyticsRuntimeState& RuntimeState() { return _runtimeState; }
    core::DateTime UtcNow() const;

    void LoadPersistentState();
    void SavePersistentState();
    std::vector<std::string> GetPersistedEvents();
    std::optional<AnalyticsEventState> LoadEvent(const std::string& id);
    // Whether the file was written.
    bool SaveEvent(const std::string& id, const AnalyticsEventState& event);
    void DeleteEvent(const std::string& id);

    const std::filesystem::path& RootFolder() const { return _root; }
    const std::filesystem::path& CacheFolder() const { return _cache; }
    std::filesystem::path StatePath() const { return _root / "state.json"; }
    std::filesystem::path EventPath(const std::string& id) const { return _cache / id; }

private:
    CustomAnalyticsPersistentState NewPersistentState() const;
    void PostLoadPersistentState();
    void SetAsideState(const std::exception& why);
    bool EnsureFolder(const std::filesystem::path& folder, bool& made);
    void EnsureEventQueueCapacity();
    void RemoveOldestFileEntries(std::int32_t count);

    const CustomAnalyticsSettings& _settings;
    UtcClock _clock;
    std::filesystem::path _root;
    std::filesystem::path _cache;
    CustomAnalyticsPersistentState _persistentState;
    CustomAnalyticsRuntimeState _runtimeState;
    bool _rootMade = false;
    bool _cacheMade = false;
    std::int32_t _persistedEventCount = -1;
};

}  // namespace Orvex::Analytics::Custom
