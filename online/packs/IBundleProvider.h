#pragma once
// A provider of asset bundles (the common one serves shared assets). Ready
// when it has no asset load of its own pending; the scene load step and the
// menu state wait for it. GetAssetFromBundleAsync calls back once with the
// text of the asset at the path, or with nothing when there is none.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace online {

class IBundleProvider {
public:
    using AssetCallback = std::function<void(std::optional<std::string>)>;

    virtual ~IBundleProvider() = default;
    virtual bool IsReady() const = 0;
    virtual void GetAssetFromBundleAsync(const std::string& /*assetPath*/, AssetCallback callback) {
        if (callback) callback(std::nullopt);
    }

protected:
    IBundleProvider() = default;
    IBundleProvider(const IBundleProvider&) = default;
    IBundleProvider& operator=(const IBundleProvider&) = default;
};

// The local stand-in: it loads nothing of its own, so it is always ready.
// With a folder it serves the assets found in it (the path read relative to
// the folder, never outside it) and calls back with nothing for the others.
class LocalBundleProvider final : public IBundleProvider {
public:
    LocalBundleProvider() = default;
    explicit LocalBundleProvider(std::filesystem::path folder) : _folder(std::move(folder)) {}
    bool IsReady() const override { return true; }
    void GetAssetFromBundleAsync(const std::string& assetPath, AssetCallback callback) override;

private:
    std::filesystem::path _folder;
};

}  // namespace online
