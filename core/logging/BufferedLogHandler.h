#pragma once
// The buffered handler: forwards every message to the host's output and also
// keeps two fixed-size rings, the recent lines of every severity and the
// errors.
//
// Protocol:
// - Whenever an Error or Exception message passes, the recent lines (that one
//   included) go to the support service's device log, each line once, and the
//   recent ring ends empty (Save). Send (the player asked for support) hands
//   over the errors first, then the recent lines.
// - SaveErrors merges the error ring into "log.txt" in the persistent data
//   folder: the file's lines first, then this run's errors, the newest
//   ErrorBufferSize kept; the ring ends empty. The container calls Initialize
//   (follow pause and focus, when a signal bus was given) and Dispose (stop
//   following, then SaveErrors). Going to the background and losing focus
//   save as well.
// - The file is replaced atomically (temporary file, flush, rename), so a
//   crash mid-write leaves the old file whole. A failure to read or write it
//   never escapes: the ring keeps this run's errors for the next save and the
//   failure is reported to the host logger.
// - Messages may arrive from any thread: the rings are guarded by a lock that
//   is never held while calling out (host output, support log, host logger).

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/ApplicationSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/time/DateTime.h"
#include "platform/support/ISupportDeviceLog.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace platform::signals {
class SignalBus;
}

namespace core {

class BufferedLogHandler : public BaseLogHandler,
                           public platform::di::IInitializable,
                           public platform::di::IDisposable {
public:
    // Designer values of the installer asset; both must be at least 1.
    struct Setting {
        int LogBufferSize = 0;
        int ErrorBufferSize = 0;
    };

    using DateTime = core::DateTime;
    using UtcClock = std::function<DateTime()>;

    struct LogEntry {
        std::string Data;
        platform::log::LogType Type = platform::log::LogType::Log;
        DateTime Datetime{};

        // The file line: the time as "dd-MM-yyyy HH:mm:ss.fff", "   : ", then
        // Data with every line feed and carriage return replaced by a blank.
        std::string ToString() const;
    };

    // A ring of fixed capacity that overwrites its oldest element when full.
    template <class T>
    class CircularBuffer {
    public:
        explicit CircularBuffer(int bufferSize) : _bufferSize(RequireCapacity(bufferSize)) {
            _buffer.resize(static_cast<std::size_t>(_bufferSize));
            _head = _bufferSize - 1;
        }

        bool IsEmpty() const { return _length == 0; }
        bool IsFull() const { return _length == _bufferSize; }
        int GetLength() const { return _length; }
        int GetBufferSize() const { return _bufferSize; }

        void Enqueue(T element) {
            _head = NextPosition(_head);
            _buffer[static_cast<std::size_t>(_head)] = std::move(element);
            if (IsFull()) {
                _tail = NextPosition(_tail);
            } else {
                ++_length;
            }
        }

        // Removes and returns the oldest element.
        T Pop() {
            if (IsEmpty()) throw std::out_of_range("Queue exhausted");
            T element = std::move(_buffer[static_cast<std::size_t>(_tail)]);
            _tail = NextPosition(_tail);
            --_length;
            return element;
        }

        int NextPosition(int slot) const { return (slot + 1) % _bufferSize; }

    private:
        static int RequireCapacity(int bufferSize) {
            if (bufferSize < 1) throw std::invalid_argument("CircularBuffer: capacity must be at least 1");
            return bufferSize;
        }

        std::vector<T> _buffer;
        int _head = 0;
        int _tail = 0;
        int _length = 0;
        int _bufferSize;
    };

    using Interfaces = platform::di::Interfaces<ICustomLogHandler, platform::log::ILogHandler,
                                                platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, const Setting&, platform::support::ISupportDeviceLog&>;

    // The container's form: the context's bus, the file in the current
    // Host's persistent data folder, the system clock.
    BufferedLogHandler(platform::signals::SignalBus& signalBus, const Setting& setting,
                       platform::support::ISupportDeviceLog& supportLog);
    // `signalBus` is optional: without it pause and focus are not followed.
    // `clock` gives the current UTC time (tests pass a fixed one).
    BufferedLogHandler(platform::signals::SignalBus* signalBus, Setting setting,
                       const std::filesystem::path& persistentDataPath, platform::support::ISupportDeviceLog& supportLog,
                       UtcClock clock = {});

    void LogFormat(platform::log::LogType type, std::string_view context, std::string_view message) override;
    void Save() override;
    void Send() override;

    void SaveErrors();
    // Reads the error file back into the error ring (the file's lines first,
    // then the ring's, the newest kept). May throw on an unreadable file.
    void LoadErrors();

    void Initialize() override;
    void Dispose() override;

    void OnApplicationPauseChanged(const ApplicationPauseSignal& signal);
    void OnApplicationFocusChanged(const ApplicationFocusSignal& signal);

    const std::filesystem::path& ErrorsFilePath() const { return _bufferErrorsFilePath; }

    // Exact parse of the file's time format; none when `text` does not match.
    static std::optional<DateTime> ParseDatetime(std::string_view text);

private:
    std::optional<LogEntry> PopLocked(CircularBuffer<LogEntry>& ring);
    void HandOff(const LogEntry& entry, bool asError);

    std::mutex _mutex;
    CircularBuffer<LogEntry> _bufferData;
    CircularBuffer<LogEntry> _bufferErrors;
    std::filesystem::path _bufferErrorsFilePath;
    platform::signals::SignalBus* _signalBus;
    platform::support::ISupportDeviceLog& _supportLog;
    UtcClock _clock;
    bool _subscribed = false;
};

}  // namespace core
