/*
 * Maps names to SDL textures, loading on first request. Get looks in _entries and calls Load for a
 * new name; Load takes the pixels from RuntimeTextures or decodes an image file, and Upload copies
 * them into a texture. A failure on the way comes back as an empty Entry, and Get stores that like
 * a success, which is how missing() can list it and why the search runs once per name.
 */
#include "platform/window/TextureCache.h"

#include "platform/image/ImageDecoder.h"
#include "platform/image/RuntimeTextures.h"
#include "platform/log/Debug.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform::window {

namespace {

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// A relative path of plain names: "Icons/Resources/Wood".
bool IsResourcePath(const std::string& name) {
    // A leading slash would make the path operator drop the folder it is joined to, so it is
    // refused here.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (!IsPlainName(name.substr(start, end - start))) return false;
        // Steps past the slash; after the last piece start is size() + 1, which ends the loop. In
        // "a//b" the middle piece is empty, so IsPlainName refuses the whole path.
        start = end + 1;
    }
    return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path folder, std::filesystem::path resourceFolder)
    : _renderer(renderer), _folder(std::move(folder)), _resourceFolder(std::move(resourceFolder)) {}

TextureCache::~TextureCache() {
    for (auto& [name, entry] : _entries) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* TextureCache::Get(const std::string& name, int* width, int* height, bool* opaque) {
    auto found = _entries.find(name);
    if (found == _entries.end()) found = _entries.emplace(name, Load(name)).first;
    // A missing texture reports 0 by 0 and not opaque.
    if (width) *width = found->second.width;
    if (height) *height = found->second.height;
    if (opaque) *opaque = found->second.opaque;
    return found->second.texture;
}

std::vector<std::string> TextureCache::missing() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) {
        if (!entry.texture) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TextureCache::Entry TextureCache::Upload(const image::Texture2D& image, const std::string& source) {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // The pitch assumes rows packed without gaps, four bytes a pixel, as RGBA32 stores them.
    if (!texture || SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        platform::log::Debug::LogError("[window] texture " + source + ": " + SDL_GetError());
        return {};
    }
    bool opaque = true;
    // Alpha is the fourth byte, so the scan starts at 3 and steps by 4; it stops at the first
    // value other than 255.
    for (std::size_t i = 3; i < image.pixels.size() && opaque; i += 4) opaque = image.pixels[i] == 255;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, image.width, image.height, opaque};
}

int TextureCache::loadedCount() const {
    int count = 0;
    for (const auto& [name, entry] : _entries) count += entry.texture ? 1 : 0;
    return count;
}

TextureCache::Entry TextureCache::Load(const std::string& name) {
    // Run-time names are settled first: an unknown one gives an empty entry and does not fall
    // through to the folders.
    if (image::RuntimeTextures::IsRuntimeName(name)) {
        const std::shared_ptr<const image::Texture2D> made = image::RuntimeTextures::Find(name);
        if (made == nullptr) {
            platform::log::Debug::LogWarning("[window] no texture \"" + name + "\" made at run time");
            return {};
        }
        return Upload(*made, name);
    }
    const bool plain = IsPlainName(name);
    if (!plain && (_resourceFolder.empty() || !IsResourcePath(name))) {
        platform::log::Debug::LogWarning("[window] texture name refused: \"" + name + "\"");
        return {};
    }
    // A plain name is a texture, else a built-in resource at the resources' top.
    std::vector<std::filesystem::path> folders;
    if (plain) folders.push_back(_folder);
    if (!_resourceFolder.empty()) folders.push_back(_resourceFolder);
    for (const std::filesystem::path& folder : folders) {
    for (const char* extension : {".png", ".jpg", ".webp"}) {
        const std::filesystem::path path = folder / (name + extension);
        std::ifstream file(path, std::ios::binary);
        if (!file) continue;
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        try {
            return Upload(image::DecodeImage(bytes), path.string());
        } catch (const image::ImageDecodeError& error) {
            platform::log::Debug::LogError("[window] texture " + path.string() + ": " + error.what());
            // A file that opens but does not decode ends the search; later extensions and the
            // resource folder are not tried.
            return {};
        }
    }
    }
    // folders has at least one entry here: a plain name adds _folder, and any other got this far
    // only with a resource folder.
    platform::log::Debug::LogWarning("[window] no texture \"" + name + "\" in " + folders.front().string());
    return {};
}

}  // namespace platform::window
