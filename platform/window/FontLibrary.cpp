/*
 * Turns font names into opened SDL_ttf fonts. Get clamps the size, has Resolve turn the name into
 * a file, and opens that file once per size. Resolve keeps its answers in _paths and Get keeps its
 * fonts in _fonts; failures are kept too, so a missing font costs one search and one warning. The
 * constructor starts SDL_ttf and settles the default file before any lookup can need it.
 */
#include "platform/window/FontLibrary.h"

#include "platform/log/Debug.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace platform::window {

namespace {

using platform::log::Debug;

constexpr const char* kFontPrefix = "Fonts/";
constexpr int kMaxSize = 512;

// A name must stay a single entry of the font folder: separators and the two dot names would lead
// elsewhere, and an embedded NUL would cut the path short when it is passed on as a C string.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// The error_code overload reports an unreadable or missing path as false instead of throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::filesystem::path> AskFontconfig() {
    if (!FcInit()) return std::nullopt;
    std::optional<std::filesystem::path> found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:style=Regular"));
    if (pattern == nullptr) return std::nullopt;
    FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
    // Both substitutions have to run before FcFontMatch, which expects a pattern already completed
    // by the configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied into a path before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
            const std::filesystem::path path(reinterpret_cast<const char*>(file));
            if (IsFile(path)) found = path;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

std::optional<std::filesystem::path> FontLibrary::FindSystemFont() {
    if (auto found = AskFontconfig()) return found;
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                             "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                             "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
                             "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}) {
        if (IsFile(path)) return std::filesystem::path(path);
    }
    return std::nullopt;
}

std::string FontLibrary::FontName(const std::string& material) {
    const std::string prefix = kFontPrefix;
    // "Fonts/" alone has no name after the prefix and gives the empty string, as a material
    // without the prefix does.
    if (material.size() <= prefix.size() || material.compare(0, prefix.size(), prefix) != 0) return {};
    return material.substr(prefix.size());
}

FontLibrary::FontLibrary(std::filesystem::path folder, std::optional<std::filesystem::path> defaultFont)
    : _folder(std::move(folder)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    // A given default is taken as it stands, and the system is not searched.
    if (defaultFont) {
        _default = *defaultFont;
    } else if (auto found = FindSystemFont()) {
        _default = *found;
    }
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so before TTF_Quit.
    for (auto& [key, font] : _fonts) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

std::filesystem::path FontLibrary::Resolve(const std::string& name) {
    auto known = _paths.find(name);
    if (known != _paths.end()) return known->second.empty() ? _default : known->second;
    std::filesystem::path path;
    if (!name.empty()) {
        if (!IsPlainName(name)) {
            Debug::LogWarning("[window] font name refused: \"" + name + "\"");
        } else {
            for (const char* extension : {".ttf", ".otf"}) {
                if (IsFile(_folder / (name + extension))) {
                    path = _folder / (name + extension);
                    break;
                }
            }
            if (path.empty()) Debug::LogWarning("[window] no font \"" + name + "\" in " + _folder.string() +
                                                ", drawing its texts in the default font");
        }
    }
    // Refused and missing names are stored with an empty path, so each warns once; a file added
    // later is not noticed by this library.
    _paths.emplace(name, path);
    return path.empty() ? _default : path;
}

TTF_Font* FontLibrary::Get(const std::string& name, int size) {
    size = std::clamp(size, 1, kMaxSize);
    const std::filesystem::path path = Resolve(name);
    if (path.empty()) {
        if (!_warnedNoFont) {
            Debug::LogWarning("[window] no font found (install fonts-dejavu-core): texts are not drawn");
            _warnedNoFont = true;
        }
        return nullptr;
    }
    // Keyed by file, not by name: two names that both fall back to the default share one font per
    // size.
    const auto key = std::make_pair(path.string(), size);
    auto found = _fonts.find(key);
    if (found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (font == nullptr) Debug::LogError("[window] font " + path.string() + ": " + TTF_GetError());
    // A nullptr is stored as well, so an unreadable file is tried and logged once per size. The
    // library keeps ownership of what it returns.
    _fonts.emplace(key, font);
    return font;
}

}  // namespace platform::window
