#pragma once
// How an INI document or section matches section names and keys: equality
// and a hash that agrees with it. Documents and sections hold their comparer
// by shared pointer and compare comparers by identity.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace app {

class IStringComparer {
public:
    virtual ~IStringComparer() = default;
    virtual bool Equals(std::string_view a, std::string_view b) const = 0;
    virtual std::size_t GetHashCode(std::string_view text) const = 0;
};

using StringComparerPtr = std::shared_ptr<const IStringComparer>;

// Byte for byte.
class OrdinalStringComparer final : public IStringComparer {
public:
    bool Equals(std::string_view a, std::string_view b) const override { return a == b; }
    std::size_t GetHashCode(std::string_view text) const override { return std::hash<std::string_view>{}(text); }
};

}  // namespace app
