#pragma once
// The built-in resources that ship with the app: files below the content
// folder's resources/ folder, named by path without extension
// ("Icons/Resources/Wood" is resources/Icons/Resources/Wood.png).
//
// LoadSpriteAsync answers on the main thread in the next frame's dispatch
// phase, never during the call: with the sprite (its name and its texture
// are the path, which the window looks up among the same resources) or, when
// no image is at the path, with none. A path that
// is empty, absolute, holds a ".." part or a backslash is refused: it is
// answered with none as well, after an error line, and never touches the
// file system. Answers arrive in request order. Main thread only.

#include "platform/engine/render/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::engine {

class Resources {
public:
    using SpriteCallback = std::function<void(const std::optional<Sprite>&)>;

    static void LoadSpriteAsync(std::string path, SpriteCallback done);
    // Relative, not empty, no ".." part and no backslash.
    static bool IsSafePath(std::string_view path);
};

}  // namespace platform::engine
