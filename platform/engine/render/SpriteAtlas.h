#pragma once
// A sprite atlas: sprites by name, each the reference the renderers draw
// (a resource path such as "Icons/Resources/Wood"). Lookups by any string
// view allocate nothing.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform::engine {

class SpriteAtlas {
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

public:
    using SpriteMap = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    SpriteAtlas() = default;
    SpriteAtlas(std::string name, SpriteMap sprites) : _name(std::move(name)), _sprites(std::move(sprites)) {}

    const std::string& name() const { return _name; }
    std::size_t spriteCount() const { return _sprites.size(); }
    // The sprite's reference, or nullptr when the atlas has none of that name.
    const std::string* GetSprite(std::string_view sprite) const {
        auto it = _sprites.find(sprite);
        return it != _sprites.end() ? &it->second : nullptr;
    }

private:
    std::string _name;
    SpriteMap _sprites;
};

}  // namespace platform::engine
