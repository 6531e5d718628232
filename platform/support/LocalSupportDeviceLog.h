#pragma once
// A working stand-in for the support service's device log: keeps the newest
// entries in memory, oldest first, up to a fixed capacity (the oldest entry
// goes when it is full), so a ticket opened now could attach them.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/support/ISupportDeviceLog.h"

namespace platform::support {

class LocalSupportDeviceLog final : public ISupportDeviceLog {
public:
    enum class Severity { Debug, Info, Warning, Error };

    struct Entry {
        Severity Level;
        std::string Tag;
        std::string Message;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    explicit LocalSupportDeviceLog(std::size_t capacity = 1000) : _capacity(capacity == 0 ? 1 : capacity) {}

    void Debug(std::string_view tag, std::string_view message) override { Add(Severity::Debug, tag, message); }
    void Info(std::string_view tag, std::string_view message) override { Add(Severity::Info, tag, message); }
    void Warning(std::string_view tag, std::string_view message) override { Add(Severity::Warning, tag, message); }
    void Error(std::string_view tag, std::string_view message) override { Add(Severity::Error, tag, message); }

    std::vector<Entry> Entries() const { return {_entries.begin(), _entries.end()}; }
    void Clear() { _entries.clear(); }

private:
    void Add(Severity level, std::string_view tag, std::string_view message) {
        if (_entries.size() == _capacity) _entries.pop_front();
        _entries.push_back(Entry{level, std::string(tag), std::string(message)});
    }

    std::size_t _capacity;
    std::deque<Entry> _entries;
};

}  // namespace platform::support
