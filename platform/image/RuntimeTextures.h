#pragma once
// Pictures made while the game runs (downloaded art), kept by name so that a
// sprite naming one is drawn like any texture on disk. Names start with
// kPrefix, which no texture file name has. Main thread only; a texture
// registered under a name keeps it for the run (the window caches it).

#include "platform/image/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::image {

class RuntimeTextures {
public:
    static constexpr std::string_view kPrefix = "runtime:";

    // The name the texture is kept under: kPrefix + key. A null texture
    // throws std::invalid_argument.
    static std::string Register(std::string_view key, std::shared_ptr<const Texture2D> texture);
    // nullptr for a name never registered.
    static std::shared_ptr<const Texture2D> Find(std::string_view name);
    static bool IsRuntimeName(std::string_view name) { return name.starts_with(kPrefix); }
};

}  // namespace platform::image
