#pragma once
// Textures of one SDL renderer, loaded once by name from a folder of images
// (<folder>/<name>.png, .jpg or .webp) through platform/image and kept until
// the cache dies. A name with no readable image is remembered as missing
// (logged once, listed by missing()) and gives nullptr, so a frame never
// reads the disk twice for it. A plain file name is looked up in the folder,
// then in the resource folder (the engine's built-in resources) when one is
// given; a relative path ("Icons/Resources/Wood") in the resource folder only. An empty name, an absolute path,
// a "..", a backslash or a path without a resource folder is missing. A
// name of a picture made at run time (platform/image/RuntimeTextures.h) is
// taken from there. The cache must die before its renderer.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::image {
struct Texture2D;
}

namespace platform::window {

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::filesystem::path folder, std::filesystem::path resourceFolder = {});
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr when missing. *width and *height get the texture's pixel size,
    // *opaque whether every pixel has full alpha (drawn without blending).
    SDL_Texture* Get(const std::string& name, int* width = nullptr, int* height = nullptr, bool* opaque = nullptr);
    int loadedCount() const;
    // The names asked for that have no readable image, sorted.
    std::vector<std::string> missing() const;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };
    Entry Load(const std::string& name);
    Entry Upload(const image::Texture2D& image, const std::string& source);

    SDL_Renderer* _renderer;
    std::filesystem::path _folder;
    std::filesystem::path _resourceFolder;
    std::unordered_map<std::string, Entry> _entries;
};

}  // namespace platform::window
