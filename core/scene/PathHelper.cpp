/*
 * Joins the two paths without checking that the result exists; an empty `path` gives the folder
 * itself.
 */
#include "core/scene/PathHelper.h"

#include <filesystem>

#include "platform/engine/host/Application.h"

namespace core {

std::string PathHelper::GetPath(std::string_view path) {
    return (platform::engine::Application::streamingAssetsPath() / std::filesystem::path(path)).string();
}

}  // namespace core
