#pragma once
// The desktop store's ownership query for add-ons.

#include <cstdint>
#include <filesystem>
#include <set>

namespace platform::services::desktopstore {

class IDesktopStore {
public:
    virtual ~IDesktopStore() = default;
    virtual bool IsDlcInstalled(std::uint32_t dlcId) const = 0;
};

// Owned ids from a local file (read when made) or set by a test.
class LocalDesktopStore final : public IDesktopStore {
public:
    static constexpr const char* kDefaultFileName = "desktop_store_owned.txt";

    LocalDesktopStore() = default;
    explicit LocalDesktopStore(const std::filesystem::path& ownedFile);

    bool IsDlcInstalled(std::uint32_t dlcId) const override { return _owned.contains(dlcId); }
    void SetOwned(std::uint32_t dlcId, bool owned = true);

private:
    std::set<std::uint32_t> _owned;
};

}  // namespace platform::services::desktopstore
