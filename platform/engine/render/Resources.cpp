/*
 * Checks a sprite path, looks for its image file and queues the answer on the current Host's
 * dispatcher. The file check runs during the call; only the callback is deferred, and the image
 * itself is not opened here.
 */
#include "platform/engine/render/Resources.h"

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/host/Host.h"
#include "platform/log/Debug.h"

#include <filesystem>
#include <system_error>

namespace platform::engine {

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // Compares whole parts between slashes, so "a/../b" is refused while "a..b" passes.
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

void Resources::LoadSpriteAsync(std::string path, SpriteCallback done) {
    std::optional<Sprite> sprite;
    if (!IsSafePath(path)) {
        log::Debug::LogError("Resources: refused sprite path \"" + path + "\": only relative paths without '..'");
    } else {
        const std::filesystem::path file = Application::streamingAssetsPath() / "resources" / (path + ".png");
        std::error_code error;
        // The error_code overload turns a file system failure into an answer without a sprite
        // instead of an exception.
        if (std::filesystem::is_regular_file(file, error)) {
            sprite.emplace();
            sprite->name = path;
            sprite->texture = path;  // the window finds it among the built-in resources by path
        }
    }
    // Refused and missing paths are queued too, so done must be callable in every case.
    Host::Current().Dispatcher().Enqueue(
        [done = std::move(done), sprite = std::move(sprite)] { done(sprite); });
}

}  // namespace platform::engine
