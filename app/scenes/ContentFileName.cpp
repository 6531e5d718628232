/*
 * Turns a file path into a short, stable name by comparing normalised path text. The one-argument
 * overload picks the content root and the other tries the root, then the packs folder, then the
 * bare file name.
 */
#include "app/scenes/ContentFileName.h"

#include "platform/engine/host/Application.h"
#include "platform/engine/host/Host.h"

#include <system_error>

namespace app {

namespace {

std::filesystem::path Normal(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When no absolute path can be made, the path as given is normalised instead, so no exception
    // is thrown for it.
    return (error ? path : absolute).lexically_normal();
}

}  // namespace

std::string ContentFileName(const std::filesystem::path& file) {
    if (platform::engine::Host::TryCurrent() == nullptr) return ContentFileName(file, {});
    return ContentFileName(file, platform::engine::Application::streamingAssetsPath());
}

std::string ContentFileName(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
    if (file.empty()) return {};
    const std::filesystem::path normal = Normal(file);
    if (!contentRoot.empty()) {
        const std::filesystem::path root = Normal(contentRoot);
        const std::filesystem::path relative = normal.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    std::filesystem::path fromPacks;
    for (const auto& part : normal) {
        // Starting over at each "packs" makes the last one count: /packs/old/packs/levels/a.json
        // gives packs/levels/a.json.
        if (part == "packs") fromPacks.clear();
        if (!fromPacks.empty() || part == "packs") fromPacks /= part;
    }
    if (!fromPacks.empty() && fromPacks != "packs") return fromPacks.generic_string();
    return normal.filename().generic_string();
}

}  // namespace app
