#include "platform/window/TextDrawer.h"

#include "platform/engine/render/Color.h"
#include "platform/log/Debug.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/window/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

namespace platform::window {

namespace {

using engine::Color;

Uint8 Channel(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(value * 255.0f));
}

std::uint32_t Pack(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
}

struct Run {
    std::string text;
    std::uint32_t rgba;
};
using Line = std::vector<Run>;

// The visible text cut into lines of coloured runs.
std::vector<Line> Lines(const ui::Text& text) {
    const ui::RichText::Parsed parsed = ui::RichText::Parse(text.text());
    const Color& base = text.color();
    const std::uint32_t baseRgba = Pack(Channel(base.r), Channel(base.g), Channel(base.b), Channel(base.a));
    // A tag gives the colour; the graphic's alpha still fades it.
    auto tagged = [&](const Color& c) {
        return Pack(Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * base.a));
    };
    std::vector<Line> lines(1);
    std::size_t next = 0;  // the next colour run
    std::size_t from = 0;
    auto colourAt = [&](std::size_t i) {
        while (next < parsed.colors.size() && parsed.colors[next].last <= i) ++next;
        if (next < parsed.colors.size() && parsed.colors[next].first <= i) return tagged(parsed.colors[next].color);
        return baseRgba;
    };
    std::uint32_t rgba = colourAt(0);
    auto cut = [&](std::size_t to) {
        if (to > from) lines.back().push_back({parsed.visible.substr(from, to - from), rgba});
        from = to;
    };
    for (std::size_t i = 0; i <= parsed.visible.size(); ++i) {
        if (i < parsed.visible.size()) {
            const std::uint32_t here = colourAt(i);
            if (here != rgba) {
                cut(i);
                rgba = here;
            }
        }
        if (i == parsed.visible.size()) {
            cut(i);
        } else if (parsed.visible[i] == '\n') {
            cut(i);
            from = i + 1;
            lines.emplace_back();
        }
    }
    return lines;
}

bool LineSize(TTF_Font* font, const Line& line, int* width) {
    *width = 0;
    for (const Run& run : line) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return false;
        *width += w;
    }
    return true;
}

}  // namespace

TextDrawer::TextDrawer(SDL_Renderer* renderer, FontLibrary& fonts) : _renderer(renderer), _fonts(fonts) {}

TextDrawer::~TextDrawer() {
    for (auto& [key, picture] : _pictures) {
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    }
}

TTF_Font* TextDrawer::FontOf(const ui::Text& text, int size) {
    const engine::Material& material = text.material();
    std::string name = FontLibrary::FontName(material.name());
    if (name.empty()) name = FontLibrary::FontName(material.shader());
    return _fonts.Get(name, size);
}

bool TextDrawer::Measure(const ui::Text& text, int size, int* width, int* height) {
    TTF_Font* font = FontOf(text, size);
    if (font == nullptr) return false;
    const std::vector<Line> lines = Lines(text);
    int widest = 0;
    for (const Line& line : lines) {
        int w = 0;
        if (!LineSize(font, line, &w)) return false;
        widest = std::max(widest, w);
    }
    *width = widest;
    *height = TTF_FontLineSkip(font) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    return true;
}

int TextDrawer::FittedSize(const ui::Text& text, float width, float height) {
    if (!text.enableAutoSizing()) return text.fontSize();
    int low = std::max(1, text.fontSizeMin());
    int high = std::max(low, text.fontSizeMax());
    // The largest size whose block fits; sizes grow the block monotonically enough.
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        int w = 0, h = 0;
        if (Measure(text, middle, &w, &h) && w <= width && h <= height) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

const TextDrawer::Picture* TextDrawer::PictureOf(TTF_Font* font, std::uint32_t rgba, const std::string& text) {
    Key key{font, rgba, text};
    auto found = _pictures.find(key);
    if (found == _pictures.end()) {
        Picture picture;
        const SDL_Color color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                              static_cast<Uint8>(rgba >> 8), 255};
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color)) {
            picture.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            picture.width = surface->w;
            picture.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (picture.texture == nullptr) {
            platform::log::Debug::LogError(std::string("[window] cannot draw a text: ") + TTF_GetError());
        } else {
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        }
        found = _pictures.emplace(std::move(key), picture).first;
    }
    found->second.lastFrame = _frame;
    return found->second.texture ? &found->second : nullptr;
}

bool TextDrawer::Draw(const ui::Text& text, const SDL_FRect& rect, float alpha) {
    if (text.text().empty() || !(alpha > 0.0f)) return false;
    const int size = FittedSize(text, rect.w, rect.h);
    TTF_Font* font = FontOf(text, size);
    if (font == nullptr) return false;
    const std::vector<Line> lines = Lines(text);
    const int lineSkip = TTF_FontLineSkip(font);
    const float blockHeight = static_cast<float>(lineSkip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font));

    SDL_Rect previousClip;
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(_renderer, &previousClip);
    SDL_Rect clip{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                  static_cast<int>(std::ceil(rect.x + rect.w)) - static_cast<int>(std::floor(rect.x)),
                  static_cast<int>(std::ceil(rect.y + rect.h)) - static_cast<int>(std::floor(rect.y))};
    if (clipped) {
        SDL_Rect inside;
        if (!SDL_IntersectRect(&clip, &previousClip, &inside)) return false;
        clip = inside;
    }
    SDL_RenderSetClipRect(_renderer, &clip);

    bool drew = false;
    float y = std::round(rect.y + (rect.h - blockHeight) / 2.0f);
    for (const Line& line : lines) {
        int width = 0;
        if (LineSize(font, line, &width)) {
            float x = std::round(rect.x + (rect.w - static_cast<float>(width)) / 2.0f);
            for (const Run& run : line) {
                const Uint8 runAlpha = Channel(static_cast<float>(run.rgba & 0xff) / 255.0f * alpha);
                const Picture* picture = PictureOf(font, run.rgba | 0xff, run.text);
                if (picture == nullptr) continue;
                if (runAlpha > 0) {
                    SDL_SetTextureAlphaMod(picture->texture, runAlpha);
                    const SDL_FRect destination{x, y, static_cast<float>(picture->width),
                                                static_cast<float>(picture->height)};
                    SDL_RenderCopyF(_renderer, picture->texture, nullptr, &destination);
                    drew = true;
                }
                int w = 0, h = 0;
                TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
                x += static_cast<float>(w);
            }
        }
        y += static_cast<float>(lineSkip);
    }
    SDL_RenderSetClipRect(_renderer, clipped ? &previousClip : nullptr);
    return drew;
}

void TextDrawer::EndFrame() {
    for (auto at = _pictures.begin(); at != _pictures.end();) {
        if (_frame - at->second.lastFrame >= kKeepFrames) {
            if (at->second.texture) SDL_DestroyTexture(at->second.texture);
            at = _pictures.erase(at);
        } else {
            ++at;
        }
    }
    ++_frame;
}

}  // namespace platform::window
