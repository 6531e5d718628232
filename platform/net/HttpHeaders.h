#pragma once
// Header lines of a response in the order they came. Names match without
// regard to letter case, as HTTP prescribes ("etag", "ETag" and "Etag" are
// one header); a name may come more than once.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    bool Has(std::string_view name) const;
    // The first value under `name`, or nothing.
    std::optional<std::string> Get(std::string_view name) const;
    // Every value under `name`, in order.
    std::vector<std::string> GetAll(std::string_view name) const;
    const std::vector<Entry>& All() const { return _entries; }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

    static bool NamesEqual(std::string_view a, std::string_view b);

private:
    std::vector<Entry> _entries;
};

}  // namespace platform::net
