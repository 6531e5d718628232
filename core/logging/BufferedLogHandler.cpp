/*
 * Keeps log entries in two rings, one for all types and one for errors, and passes them on to the
 * support log or to a file. LogFormat fills the rings; Save drains the general one, and Send
 * drains the errors first and then calls Save. SaveErrors merges the error ring with the entries
 * already in the file and rewrites it, on pause, on lost focus and on Dispose. One mutex guards
 * both rings, and the hand-off to the support log runs outside it.
 */
#include "core/logging/BufferedLogHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/logging/LogSystem.h"
#include "platform/engine/host/Application.h"
#include "platform/signals/SignalBus.h"

namespace core {
namespace {

using platform::log::LogType;

// ToString writes this and ParseLine searches for it, so a changed value would make lines already
// on disk unreadable and drop them at the next merge.
constexpr std::string_view kSeparator = "   : ";

std::string Marker(LogType type) { return "[" + std::string(platform::log::ToString(type)) + "]"; }

BufferedLogHandler::DateTime SystemUtcNow() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Temporary file in the same folder, flushed to disk, then renamed over the
// target: readers see the old file or the new one, never a torn one.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("cannot create", temporary);
    std::size_t written = 0;
    // A write may take only part of the data: if it takes 60 of 100 bytes, the next pass sends 40
    // from offset 60. EINTR means nothing was written, so the pass is repeated.
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // close and unlink can overwrite errno, so it is saved here and put back for
            // ThrowErrno.
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = error;
            ThrowErrno("cannot write", temporary);
        }
        written += static_cast<std::size_t>(n);
    }
    // The data has to reach the disk before the rename, or a crash could leave the target's name
    // on incomplete content.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        ThrowErrno("cannot flush", temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        ThrowErrno("cannot replace", path);
    }
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) ThrowErrno("cannot open", path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    if (file.bad()) ThrowErrno("cannot read", path);
    return lines;
}

// Splits a file line into its time and its text. Empty pieces around the
// separator are dropped; the text is everything after the time's separator,
// so a message that itself holds "   : " survives the round trip.
std::optional<BufferedLogHandler::LogEntry> ParseLine(std::string_view line) {
    while (line.starts_with(kSeparator)) line.remove_prefix(kSeparator.size());
    // For "05-03-2024 10:00:00.000   : text" the cut is 23 and the data starts at 28.
    const std::size_t cut = line.find(kSeparator);
    if (cut == std::string_view::npos) return std::nullopt;
    const auto datetime = BufferedLogHandler::ParseDatetime(line.substr(0, cut));
    if (!datetime) return std::nullopt;
    std::string_view data = line.substr(cut + kSeparator.size());
    while (data.starts_with(kSeparator)) data.remove_prefix(kSeparator.size());
    if (data.empty()) return std::nullopt;
    BufferedLogHandler::LogEntry entry;
    entry.Data = std::string(data);
    // The line has no field for the type, so it is read from the marker inside the text, with
    // Error as the fallback.
    entry.Type = entry.Data.find(Marker(LogType::Exception)) != std::string::npos ? LogType::Exception : LogType::Error;
    entry.Datetime = *datetime;
    return entry;
}

// Returns -1 on a non-digit, which no real value can equal. There is no bounds check: at + count
// must lie within text.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string BufferedLogHandler::LogEntry::ToString() const {
    using namespace std::chrono;
    const auto day = floor<days>(Datetime);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{Datetime - day};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02u-%02u-%04d %02d:%02d:%02d.%03d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    std::string text = stamp;
    text.append(kSeparator);
    const std::size_t start = text.size();
    text.append(Data);
    // One entry has to stay one line, because ReadLines splits the file at line breaks; "a\nb"
    // becomes "a b".
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') text[i] = ' ';
    }
    return text;
}

// The length is tested first, which keeps the fixed indexes and the Digits calls within the text.
std::optional<BufferedLogHandler::DateTime> BufferedLogHandler::ParseDatetime(std::string_view text) {
    // dd-MM-yyyy HH:mm:ss.fff
    if (text.size() != 23 || text[2] != '-' || text[5] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.') {
        return std::nullopt;
    }
    const int dd = Digits(text, 0, 2), mm = Digits(text, 3, 2), yyyy = Digits(text, 6, 4);
    const int hh = Digits(text, 11, 2), mi = Digits(text, 14, 2), ss = Digits(text, 17, 2), ms = Digits(text, 20, 3);
    if (dd < 0 || mm < 0 || yyyy < 1 || hh < 0 || hh > 23 || mi < 0 || mi > 59 || ss < 0 || ss > 59 || ms < 0) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{year{yyyy}, month{static_cast<unsigned>(mm)}, day{static_cast<unsigned>(dd)}};
    // The range checks above let 31-02 and month 00 through; ok() rejects dates the calendar does
    // not have.
    if (!date.ok()) return std::nullopt;
    return sys_days{date} + hours{hh} + minutes{mi} + seconds{ss} + milliseconds{ms};
}

BufferedLogHandler::BufferedLogHandler(platform::signals::SignalBus& signalBus, const Setting& setting,
                                       platform::support::ISupportDeviceLog& supportLog)
    : BufferedLogHandler(&signalBus, setting, platform::engine::Application::persistentDataPath(), supportLog) {}

// A null signalBus is allowed: Initialize then does nothing, and Dispose still saves. An empty
// clock falls back to the system time.
BufferedLogHandler::BufferedLogHandler(platform::signals::SignalBus* signalBus, Setting setting,
                                       const std::filesystem::path& persistentDataPath,
                                       platform::support::ISupportDeviceLog& supportLog, UtcClock clock)
    : _bufferData(setting.LogBufferSize),
      _bufferErrors(setting.ErrorBufferSize),
      _bufferErrorsFilePath(persistentDataPath / "log.txt"),
      _signalBus(signalBus),
      _supportLog(supportLog),
      _clock(clock ? std::move(clock) : UtcClock(&SystemUtcNow)) {}

// An error goes into both rings: Save hands on the general ring right away, while the error ring
// waits for Send or SaveErrors. The locked block ends before Save, because PopLocked takes the
// same mutex.
void BufferedLogHandler::LogFormat(LogType type, std::string_view context, std::string_view message) {
    BaseLogHandler::LogFormat(type, context, message);
    const bool isError = type == LogType::Error || type == LogType::Exception;
    {
        const DateTime now = _clock();
        std::lock_guard lock(_mutex);
        _bufferData.Enqueue(LogEntry{std::string(message), type, now});
        if (isError) {
            std::string text(message);
            if (text.find(Marker(LogType::Error)) == std::string::npos &&
                text.find(Marker(LogType::Exception)) == std::string::npos) {
                text = Marker(LogType::Error) + " " + text;
            }
            _bufferErrors.Enqueue(LogEntry{std::move(text), type, now});
        }
    }
    if (isError) Save();
}

// Tests and pops under one lock, so no other thread can empty the ring in between. The lock is
// gone on return, which lets HandOff run without it.
std::optional<BufferedLogHandler::LogEntry> BufferedLogHandler::PopLocked(CircularBuffer<LogEntry>& ring) {
    std::lock_guard lock(_mutex);
    if (ring.IsEmpty()) return std::nullopt;
    return ring.Pop();
}

// With asError the entry goes out as an error whatever its type; otherwise the type picks the
// channel, Log going to Info and Assert to Debug.
void BufferedLogHandler::HandOff(const LogEntry& entry, bool asError) {
    const std::string_view tag = platform::log::ToString(entry.Type);
    const std::string text = entry.ToString();
    if (asError) {
        _supportLog.Error(tag, text);
        return;
    }
    switch (entry.Type) {
        case LogType::Assert: _supportLog.Debug(tag, text); break;
        case LogType::Log: _supportLog.Info(tag, text); break;
        case LogType::Warning: _supportLog.Warning(tag, text); break;
        case LogType::Error:
        case LogType::Exception: _supportLog.Error(tag, text); break;
    }
}

void BufferedLogHandler::Save() {
    while (auto entry = PopLocked(_bufferData)) HandOff(*entry, false);
}

void BufferedLogHandler::Send() {
    while (auto entry = PopLocked(_bufferErrors)) HandOff(*entry, true);
    Save();
}

// Rebuilds the error ring with the file's entries ahead of those in memory: A and B in the file
// and C in the ring give A, B, C, given room for three. Lines that ParseLine rejects are left out.
// The file is read before the lock is taken, so logging does not wait for the disk.
void BufferedLogHandler::LoadErrors() {
    LogSystem::Trace("[BufferedLog] Try read file " + _bufferErrorsFilePath.string());
    if (!std::filesystem::exists(_bufferErrorsFilePath)) return;
    const std::vector<std::string> lines = ReadLines(_bufferErrorsFilePath);

    std::lock_guard lock(_mutex);
    CircularBuffer<LogEntry> merged(_bufferErrors.GetBufferSize());
    for (const std::string& line : lines) {
        if (auto entry = ParseLine(line)) merged.Enqueue(std::move(*entry));
    }
    while (!_bufferErrors.IsEmpty()) merged.Enqueue(_bufferErrors.Pop());
    while (!merged.IsEmpty()) _bufferErrors.Enqueue(merged.Pop());
}

void BufferedLogHandler::SaveErrors() {
    std::optional<CircularBuffer<LogEntry>> before;
    {
        std::lock_guard lock(_mutex);
        // Copied before LoadErrors adds the file's entries, so a failure brings back just what was
        // in memory; restoring the merged ring would add the file's lines a second time at the
        // next save.
        before.emplace(_bufferErrors);
    }
    try {
        LoadErrors();
        std::string content;
        {
            std::lock_guard lock(_mutex);
            // Popping empties the ring, so these entries then live in the file and the next save
            // reads them back from there.
            while (!_bufferErrors.IsEmpty()) {
                content.append(_bufferErrors.Pop().ToString());
                content.push_back('\n');
            }
        }
        WriteFileAtomically(_bufferErrorsFilePath, content);
    } catch (const std::exception& error) {
        {
            // Keep this run's errors for the next save; the file is untouched.
            std::lock_guard lock(_mutex);
            _bufferErrors = std::move(*before);
        }
        // Reported after the lock is released, since LogFormat takes the same mutex.
        platform::log::Debug::LogError("[BufferedLog] Could not save the error file " +
                                       _bufferErrorsFilePath.string() + ": " + error.what());
        return;
    }
    LogSystem::Trace("[BufferedLog] Save file to " + _bufferErrorsFilePath.string());
}

void BufferedLogHandler::Initialize() {
    if (_signalBus == nullptr || _subscribed) return;
    _signalBus->Subscribe<ApplicationPauseSignal>(this, &BufferedLogHandler::OnApplicationPauseChanged);
    _signalBus->Subscribe<ApplicationFocusSignal>(this, &BufferedLogHandler::OnApplicationFocusChanged);
    _subscribed = true;
}

// The save runs even when nothing was subscribed. A repeated call skips the unsubscribing but
// saves again.
void BufferedLogHandler::Dispose() {
    if (_signalBus != nullptr && _subscribed) {
        _signalBus->TryUnsubscribe<ApplicationPauseSignal>(this, &BufferedLogHandler::OnApplicationPauseChanged);
        _signalBus->TryUnsubscribe<ApplicationFocusSignal>(this, &BufferedLogHandler::OnApplicationFocusChanged);
        _subscribed = false;
    }
    SaveErrors();
}

void BufferedLogHandler::OnApplicationPauseChanged(const ApplicationPauseSignal& signal) {
    if (signal.Flag) SaveErrors();
}

void BufferedLogHandler::OnApplicationFocusChanged(const ApplicationFocusSignal& signal) {
    // The test is the reverse of the pause handler's: pause saves when Flag is true, focus when it
    // is false.
    if (!signal.Flag) SaveErrors();
}

}  // namespace core
