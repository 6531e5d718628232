#pragma once
// The localisation lookup as the shared helpers use it. The localisation
// system of the application shell implements it: a key found in no table
// comes back as the key itself, and "{0}", "{1}", ... in the text are
// replaced by the arguments in order.

#include <span>
#include <string>
#include <string_view>

namespace core {

class ILocalizationSystem {
public:
    virtual ~ILocalizationSystem() = default;
    virtual std::string _(std::string_view key) const = 0;
    virtual std::string _(std::string_view key, std::span<const std::string> args) const = 0;
    // Whether the current language's own table holds the key (no fallback);
    // a lookup without tables of its own tells by the answer.
    virtual bool KeyExists(std::string_view key) const { return _(key) != key; }
};

}  // namespace core
