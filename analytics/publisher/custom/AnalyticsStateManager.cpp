/*
 * Turns the pipeline's state record and waiting events into files and back. The constructor puts a
 * new record in place, then loads the stored one over it, so the object can be used at once. The
 * helpers for reading and writing throw on failure; the class methods catch that and answer with
 * an empty list, no value or false where they have a result. Saving, deleting and trimming share
 * one file count, which stays negative until the first save lists the folder. Two flags remember
 * which folders were made and are cleared when a save fails.
 */
#include "analytics/publisher/custom/AnalyticsStateManager.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <tuple>

#include "analytics/publisher/custom/Exceptions.h"
#include "analytics/publisher/custom/PipelineJson.h"
#include "analytics/publisher/custom/PipelineLog.h"
#include "platform/os/Guid.h"

namespace Orvex::Analytics::Custom {
namespace {

namespace fs = std::filesystem;
using platform::log::LogType;

// The size is checked before the file is opened, so an oversized file is not loaded into memory.
// The limit itself is allowed: 262144 bytes are read, 262145 throw. A missing file throws too,
// from file_size.
std::string ReadText(const fs::path& path) {
    const std::uintmax_t size = fs::file_size(path);
    if (size > AnalyticsStateManager::MaxFileSize) {
        throw std::runtime_error("'" + path.string() + "' is above 256 KiB (" + std::to_string(size) +
                                 " bytes): not read");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open '" + path.string() + "'");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read '" + path.string() + "'");
    return text.str();
}

// Written beside the target under a name that is no identifier, then renamed
// over it: a reader sees the old file or the whole new one.
void WriteText(const fs::path& path, const std::string& text) {
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot create '" + temporary.string() + "'");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing here brings a full disk or other write error into the stream's state while the
        // temporary file can still be dropped. Left to the destructor, the error would go unseen
        // and the rename would put a cut-off file over the good one.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw std::runtime_error("cannot write '" + temporary.string() + "'");
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw std::system_error(error, "cannot rename into '" + path.string() + "'");
    }
}

// Birth time where the file system keeps one, else modification time.
std::int64_t CreationKey(const fs::path& path) {
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME | STATX_MTIME, &info) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot read the times of '" + path.string() + "'");
    }
    // The mask tells which times the file system really filled in, so the birth time is used only
    // when its bit is set. Both are turned into nanoseconds since the epoch; 2 s and 5 ns give
    // 2000000005.
    const statx_timestamp& time = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    return time.tv_sec * 1000000000LL + time.tv_nsec;
}

core::DateTime SystemUtcNow() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace

// The settings are held by reference and must outlive this object. The clock is set before the
// body runs because the new record and the flush time both ask it for the time. Starting
// LastFlushTime at now makes the first flush due one full interval after construction.
AnalyticsStateManager::AnalyticsStateManager(const CustomAnalyticsSettings& settings, fs::path dataFolder,
                                             UtcClock clock)
    : _settings(settings),
      _clock(clock ? std::move(clock) : UtcClock(&SystemUtcNow)),
      _root(std::move(dataFolder) / "Analytics"),
      _cache(_root / "Cache") {
    _persistentState = NewPersistentState();
    _runtimeState.LastFlushTime = UtcNow();
    _runtimeState.SessionId = platform::os::NewGuid();
    LoadPersistentState();
}

core::DateTime AnalyticsStateManager::UtcNow() const { return _clock(); }

CustomAnalyticsPersistentState AnalyticsStateManager::NewPersistentState() const {
    CustomAnalyticsPersistentState state;
    state.FirstSeen = UtcNow();
    return state;
}

// With no file, the record already in memory stays as it is. A failed read, a parse error and text
// without a record all end in SetAsideState, which installs a new record; the post-load step is
// then skipped, since nothing was loaded.
void AnalyticsStateManager::LoadPersistentState() {
    const fs::path path = StatePath();
    std::string text;
    try {
        std::error_code error;
        if (!fs::exists(path, error)) return;
        text = ReadText(path);
        LogLine(_settings, LogType::Log, "AnalyticsStateManager.LoadPersistentState: load state from '{0}': {1}",
                {path.string(), text});
        std::optional<CustomAnalyticsPersistentState> loaded = Json::ReadState(text, UtcNow());
        if (!loaded) throw std::runtime_error("the state file holds no record");
        _persistentState = std::move(*loaded);
    } catch (const std::exception& error) {
        SetAsideState(error);
        return;
    }
    PostLoadPersistentState();
}

void AnalyticsStateManager::SetAsideState(const std::exception& why) {
    LogException(_settings, why);
    const fs::path path = StatePath();
    fs::path aside = path;
    aside += ".damaged";
    std::error_code error;
    // The rename replaces an earlier damaged copy, so just the latest is kept. If it fails, the
    // unreadable file stays in place and the next successful SavePersistentState writes over it.
    fs::rename(path, aside, error);
    LogLine(_settings, LogType::Error,
            "AnalyticsStateManager.LoadPersistentState: state in '{0}' cannot be read ({1}), kept as '{2}', a new "
            "state is used",
            {path.string(), why.what(), error ? std::string("(not moved)") : aside.string()});
    _persistentState = NewPersistentState();
}

// The revision belongs to the run-time state, which is not written to disk, while the dirty marker
// is. Bumping it here carries a change left open by an earlier run into this one.
void AnalyticsStateManager::PostLoadPersistentState() {
    if (_persistentState.IsUserIdDirty) {
        LogLine(_settings, LogType::Log,
                "AnalyticsStateManager.PostLoadPersistentStateUnsafe: bump UserIdRevision because UserId dirty marker "
                "was loaded");
        _runtimeState.UserIdRevision += 1;
    }
}

// The flag spares a file system call on each save. It can go stale if the folder is deleted during
// the run, which is why the save methods clear it when they fail: the next save then makes the
// folder again.
bool AnalyticsStateManager::EnsureFolder(const fs::path& folder, bool& made) {
    if (made) return true;
    try {
        fs::create_directories(folder);
        made = true;
    } catch (const std::exception& error) {
        LogException(_settings, error);
        made = false;
    }
    return made;
}

void AnalyticsStateManager::SavePersistentState() {
    try {
        if (!EnsureFolder(_root, _rootMade)) return;
        const std::string text = Json::WriteState(_persistentState);
        const fs::path path = StatePath();
        LogLine(_settings, LogType::Log, "AnalyticsStateManager.SavePersistentState: save state to '{0}': {1}",
                {path.string(), text});
        WriteText(path, text);
    } catch (const std::exception& error) {
        LogException(_settings, error);
        _rootMade = false;
    }
}

std::vector<std::string> AnalyticsStateManager::GetPersistedEvents() {
    std::vector<std::string> ids;
    try {
        std::error_code error;
        if (fs::is_directory(_cache, error)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(_cache)) {
                const std::string name = entry.path().filename().string();
                // The name test also skips temporary files left by an interrupted write, as an
                // identifier with ".tmp" added is no identifier.
                if (Json::IsGuid(name) && entry.is_regular_file(error)) ids.push_back(name);
            }
        }
    } catch (const std::exception& error) {
        LogException(_settings, error);
    }
    LogLine(_settings, LogType::Log, "AnalyticsStateManager.GetPersistedEvents: found {0} persisted events",
            {std::to_string(ids.size())});
    return ids;
}

// No value means a bad id, a missing file, a failed read or text without an event; callers cannot
// tell these apart except through the log.
std::optional<AnalyticsEventState> AnalyticsStateManager::LoadEvent(const std::string& id) {
    if (!Json::IsGuid(id)) return std::nullopt;
    const fs::path path = EventPath(id);
    try {
        std::error_code error;
        if (!fs::exists(path, error)) return std::nullopt;
        const std::string text = ReadText(path);
        LogLine(_settings, LogType::Log, "AnalyticsStateManager.LoadEvent: load event {0} from '{1}': {2}",
                {id, path.string(), text});
        std::optional<AnalyticsEventState> event = Json::ReadEvent(text);
        // The file's name is the event's identity.
        if (event) event->Id = id;
        return event;
    } catch (const std::exception& error) {
        LogException(_settings, error);
        return std::nullopt;
    }
}

bool AnalyticsStateManager::SaveEvent(const std::string& id, const AnalyticsEventState& event) {
    if (!Json::IsGuid(id)) return false;
    try {
        if (!EnsureFolder(_cache, _cacheMade)) return false;
        EnsureEventQueueCapacity();
        const fs::path path = EventPath(id);
        LogLine(_settings, LogType::Log, "AnalyticsStateManager.SaveEvent: save event {0} to '{1}'",
                {id, path.string()});
        std::error_code error;
        // This is asked after trimming, because trimming may have deleted this very event's file.
        // Saving over a file that is still there must not raise the count, or it would drift above
        // the real number.
        const bool existed = fs::exists(path, error);
        WriteText(path, Json::WriteEvent(event));
        if (!existed) _persistedEventCount += 1;
        return true;
    } catch (const std::exception& error) {
        LogException(_settings, error);
        _cacheMade = false;
        return false;
    }
}

void AnalyticsStateManager::DeleteEvent(const std::string& id) {
    if (!Json::IsGuid(id)) return;
    const fs::path path = EventPath(id);
    LogLine(_settings, LogType::Log, "AnalyticsStateManager.DeleteEvent: delete event {0} from '{1}'",
            {id, path.string()});
    try {
        std::error_code error;
        const bool removed = fs::remove(path, error);
        if (error) throw std::system_error(error, "cannot delete '" + path.string() + "'");
        // Removing a file that is already gone is no error and leaves the count alone. The check
        // above zero also keeps the "not listed yet" value of -1 untouched; the later listing will
        // simply not find the deleted file.
        if (removed && _persistedEventCount > 0) _persistedEventCount -= 1;
    } catch (const std::exception& error) {
        LogException(_settings, error);
    }
}

void AnalyticsStateManager::EnsureEventQueueCapacity() {
    if (_persistedEventCount < 0) _persistedEventCount = static_cast<std::int32_t>(GetPersistedEvents().size());
    const std::int32_t count = _persistedEventCount;
    if (count < _settings.QueueSizeHardLimit) return;
    // Removes enough that the folder holds QueueSizeHardLimit minus HardLimitTrimSize files once
    // the new event is written; the extra 1 makes room for that event. With a limit of 100, a trim
    // size of 10 and 105 files, 10 + 5 + 1 = 16 go, 89 stay and the save makes 90. The trimming
    // thus comes in batches, not at each save. The minimum keeps the number within what is stored.
    const std::int32_t remove =
        std::min(count, _settings.HardLimitTrimSize + (count - _settings.QueueSizeHardLimit) + 1);
    const std::string message = FormatLine(
        "AnalyticsStateManager.EnsureEventQueueCapacity: QueueSizeHardLimit reached ({0} events stored), should "
        "remove {1} outdated events",
        {std::to_string(count), std::to_string(remove)});
    LogLine(_settings, LogType::Warning, message);
    LogException(_settings, Exceptions::QueueOverflowException(message));
    RemoveOldestFileEntries(remove);
}

// Lists the folder afresh instead of relying on the count. A file whose times cannot be read is
// left out and so survives this round. Deleting through DeleteEvent keeps the count in step.
void AnalyticsStateManager::RemoveOldestFileEntries(std::int32_t count) {
    std::vector<std::tuple<std::int64_t, std::string>> files;
    for (const std::string& id : GetPersistedEvents()) {
        try {
            files.emplace_back(CreationKey(EventPath(id)), id);
        } catch (const std::exception& error) {
            LogException(_settings, error);
        }
    }
    std::sort(files.begin(), files.end());
    if (static_cast<std::int32_t>(files.size()) > count) files.resize(static_cast<std::size_t>(count));
    const std::string countText = std::to_string(count);
    LogLine(_settings, LogType::Warning, "AnalyticsStateManager.RemoveOldestFileEntries: found {0} outdated events",
            {countText});
    for (const auto& [key, id] : files) {
        LogLine(_settings, LogType::Log, "AnalyticsStateManager.RemoveOldestFileEntries: remove outdated event '{0}'",
                {id});
        DeleteEvent(id);
    }
    LogLine(_settings, LogType::Warning, "AnalyticsStateManager.RemoveOldestFileEntries: {0} outdated events removed",
            {countText});
}

}  // namespace Orvex::Analytics::Custom
