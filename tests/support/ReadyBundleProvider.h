#pragma once
// A test double of the common bundle provider: always ready; with a folder
// it serves the texts found in it (paths relative to it, never outside) and
// calls back with nothing for the others; it has no atlases.

#include "online/packs/IBundleProvider.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace test_support {

class ReadyBundleProvider final : public online::IBundleProvider {
public:
    ReadyBundleProvider() = default;
    explicit ReadyBundleProvider(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool IsReady() const override { return true; }
    void GetAssetFromBundleAsync(const std::string& path, AssetCallback callback) override {
        if (!callback) return;
        const std::filesystem::path relative(path);
        bool inside = !_folder.empty() && !relative.empty() && relative.is_relative();
        for (const auto& part : relative) inside = inside && part != "..";
        std::error_code error;
        if (!inside || !std::filesystem::is_regular_file(_folder / relative, error)) {
            callback(std::nullopt);
            return;
        }
        std::ifstream file(_folder / relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        callback(bytes.str());
    }
    void GetAtlasFromBundleAsync(const std::string&, AtlasCallback callback) override {
        if (callback) callback(nullptr);
    }

private:
    std::filesystem::path _folder;
};

}  // namespace test_support
