#pragma once
// The fonts of the window's texts, opened through SDL2_ttf and kept by (file,
// size) until the library dies. A text names its font by its material: a
// material "Fonts/<name>" (or a shader of that form) is <folder>/<name>.ttf
// or .otf; any other name, or a named font that is not there, takes the
// default font. The default is the one given, else a free sans-serif font
// the system has (fontconfig, then the usual Debian font paths); with none
// at all, texts are not drawn and the lack is warned about once.
// Names are plain file names, as TextureCache takes them.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform::window {

class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder, std::optional<std::filesystem::path> defaultFont = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // A system font to fall back on; none when the system has none.
    static std::optional<std::filesystem::path> FindSystemFont();
    // The font name a material gives ("Fonts/Title" is "Title"), empty for none.
    static std::string FontName(const std::string& material);

    // nullptr when no font can be had (size below 1 counts as 1).
    TTF_Font* Get(const std::string& name, int size);
    // The file the default font comes from; empty when there is none.
    const std::filesystem::path& defaultFont() const { return _default; }

private:
    std::filesystem::path Resolve(const std::string& name);

    std::filesystem::path _folder;
    std::filesystem::path _default;
    bool _warnedNoFont = false;
    std::map<std::string, std::filesystem::path> _paths;        // by name; empty: the default
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;    // by (file, size); nullptr: unreadable
};

}  // namespace platform::window
