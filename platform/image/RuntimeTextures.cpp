/*
 * Keeps shared pictures in one process-wide map: Register prefixes the key and returns the full
 * name, which is what Find expects.
 */
#include "platform/image/RuntimeTextures.h"

#include <map>
#include <stdexcept>

namespace platform::image {
namespace {

std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>>& Registered() {
    // Created on first use; std::less<> lets Find search by string_view without building a string.
    static std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> textures;
    return textures;
}

}  // namespace

std::string RuntimeTextures::Register(std::string_view key, std::shared_ptr<const Texture2D> texture) {
    if (texture == nullptr) throw std::invalid_argument("RuntimeTextures: no texture for \"" + std::string(key) + "\"");
    std::string name = std::string(kPrefix) + std::string(key);
    // Registering a key again replaces the entry, while holders of the earlier pointer keep their
    // picture.
    Registered()[name] = std::move(texture);
    return name;
}

std::shared_ptr<const Texture2D> RuntimeTextures::Find(std::string_view name) {
    const auto& textures = Registered();
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

}  // namespace platform::image
