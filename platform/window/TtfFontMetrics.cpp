/*
 * Answers width and line height from the SDL_ttf font that FontLibrary gives for a name and size,
 * or from the fixed-width fallback when there is no such font or sizing fails.
 */
#include "platform/window/TtfFontMetrics.h"

#include "platform/window/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <string>

namespace platform::window {

float TtfFontMetrics::MeasureWidth(std::string_view font, std::string_view text, int fontSize) const {
    if (text.empty() || fontSize < 1) return 0.0f;
    TTF_Font* ttf = _fonts.Get(FontLibrary::FontName(std::string(font)), fontSize);
    if (ttf == nullptr) return _fallback.MeasureWidth(font, text, fontSize);
    int width = 0, height = 0;
    // A string_view need not end in a null byte, which SDL_ttf's C interface needs, hence the
    // copy.
    if (TTF_SizeUTF8(ttf, std::string(text).c_str(), &width, &height) != 0)
        return _fallback.MeasureWidth(font, text, fontSize);
    return static_cast<float>(width);
}

float TtfFontMetrics::LineHeight(std::string_view font, int fontSize) const {
    if (fontSize < 1) return 0.0f;
    TTF_Font* ttf = _fonts.Get(FontLibrary::FontName(std::string(font)), fontSize);
    if (ttf == nullptr) return _fallback.LineHeight(font, fontSize);
    return static_cast<float>(TTF_FontLineSkip(ttf));
}

}  // namespace platform::window
