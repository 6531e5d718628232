#pragma once
// The crash-report service's per-user metadata: text keys to text values,
// each set or replaced, never removed. This machine's stand-in keeps them in
// memory, where tests read them; a crash report would carry them.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::crash {

class CrashMetadataStore {
public:
    void SetCustomKey(std::string_view key, std::string_view value) {
        auto it = _entries.find(key);
        if (it == _entries.end()) {
            _entries.emplace(std::string(key), std::string(value));
        } else if (it->second != value) {
            it->second.assign(value);
        }
    }
    std::optional<std::string> Get(std::string_view key) const {
        auto it = _entries.find(key);
        if (it == _entries.end()) return std::nullopt;
        return it->second;
    }
    const std::map<std::string, std::string, std::less<>>& Entries() const { return _entries; }

private:
    std::map<std::string, std::string, std::less<>> _entries;
};

}  // namespace platform::crash
