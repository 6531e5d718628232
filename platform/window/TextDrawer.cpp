/*
 * Turns laid-out text into textured rectangles. Draw asks the text for its layout, cuts each line
 * into stretches of one colour and gets a texture for each from PictureOf, which renders and
 * caches it; DrawLine uses the same cache without any layout. Textures are rendered opaque and
 * faded by an alpha modulation set just before each copy, so a fade needs no new rendering.
 * PictureOf stamps entries with the current frame number, and EndFrame evicts by that stamp before
 * moving the number on.
 */
#include "platform/window/TextDrawer.h"

#include "platform/engine/render/Color.h"
#include "platform/log/Debug.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/graphics/TextLayout.h"
#include "platform/window/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::window {

namespace {

using engine::Color;

Uint8 TextChannel(float value) {
    // Written as a negated comparison so that NaN gives 0 as well; further down, 0.5 becomes 127.5
    // and rounds to 128.
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(value * 255.0f));
}

// Red sits in the top byte and alpha in the lowest, so (255, 128, 0, 255) packs to 0xff8000ff; the
// masks and shifts further down rely on this order.
std::uint32_t Pack(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
}

// The colour of each visible character, asked in increasing order.
class Colours {
public:
    Colours(const ui::RichText::Parsed& parsed, const Color& base)
        : _runs(parsed.colors),
          _base(base),
          _baseRgba(Pack(TextChannel(base.r), TextChannel(base.g), TextChannel(base.b), TextChannel(base.a))) {}

    // The cursor _next only moves forward, so a whole text costs one pass over the runs, but an
    // index lower than an earlier one may get the wrong colour. A run's last is exclusive: with
    // first 3 and last 7, characters 3 to 6 take its colour and 7 does not.
    std::uint32_t At(std::size_t i) {
        while (_next < _runs.size() && _runs[_next].last <= i) ++_next;
        if (_next < _runs.size() && _runs[_next].first <= i) {
            // A tag gives the colour; the graphic's alpha still fades it.
            const Color& c = _runs[_next].color;
            return Pack(TextChannel(c.r), TextChannel(c.g), TextChannel(c.b), TextChannel(c.a * _base.a));
        }
        return _baseRgba;
    }

private:
    const std::vector<ui::RichText::ColorRun>& _runs;
    Color _base;
    std::uint32_t _baseRgba;
    std::size_t _next = 0;
};

}  // namespace

TextDrawer::MeasuringScope::MeasuringScope(const TextDrawer& drawer)
    : _metrics(drawer._metrics), _previous(&ui::TextLayout::fontMetrics()) {
    ui::TextLayout::SetFontMetrics(&_metrics);
}

TextDrawer::MeasuringScope::~MeasuringScope() {
    if (&ui::TextLayout::fontMetrics() == &_metrics) ui::TextLayout::SetFontMetrics(_previous);
}

TextDrawer::TextDrawer(SDL_Renderer* renderer, FontLibrary& fonts, Measure measure)
    : _renderer(renderer), _fonts(fonts), _metrics(fonts) {
    if (measure == Measure::WhileAlive) _measuringWhileAlive.emplace(*this);
}

TextDrawer::~TextDrawer() {
    // Ends the scope first, so TextLayout lets go of _metrics while that member still exists.
    _measuringWhileAlive.reset();
    for (auto& [key, picture] : _pictures) {
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    }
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
        // A failed rendering is stored too, with a null texture: while it keeps being asked for,
        // it is neither retried nor logged again.
        found = _pictures.emplace(std::move(key), picture).first;
    }
    found->second.lastFrame = _frame;
    return found->second.texture ? &found->second : nullptr;
}

bool TextDrawer::Draw(const ui::Text& text, float alpha, float screenHeight) {
    if (text.text().empty() || !(alpha > 0.0f)) return false;
    const std::optional<ui::Text::Laid> laid = text.Layout();
    if (!laid) return false;
    const ui::TextLayout::Block& block = laid->block;
    const ui::RectTransform::Frame& frame = laid->frame;
    // A negative scale mirrors positions only; sizes use the absolute value and the glyphs
    // themselves are not flipped.
    const float scaleX = std::fabs(frame.scale.x), scaleY = std::fabs(frame.scale.y);
    if (!(scaleX > 0.0f) || !(scaleY > 0.0f)) return false;
    // The font at the size the canvas shows: layout units times its scale.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(block.fontSize) * scaleY)));
    TTF_Font* font = _fonts.Get(FontLibrary::FontName(block.font), pixelSize);
    if (font == nullptr) return false;
    // Layout units to the renderer's pixels (x right, rows down).
    auto toX = [&](float x) { return frame.origin.x + frame.scale.x * x; };
    // With a screen height of 720, scale 1 and origin 0, layout y 100 lands on row 620.
    auto toRow = [&](float y) { return screenHeight - (frame.origin.y + frame.scale.y * y); };

    bool drew = false;
    Colours colours(block.parsed, text.color());
    const std::string& visible = block.parsed.visible;
    const float lineRows = block.lineHeight * scaleY;
    for (const ui::TextLayout::Line& line : block.lines) {
        const float lineTop = std::min(toRow(line.rect.yMax()), toRow(line.rect.y));
        std::size_t from = line.first;
        while (from < line.last) {
            const std::uint32_t rgba = colours.At(from);
            // Grows the run up to the first character of another colour; that index is asked again
            // as the next from, which Colours allows because it is not lower.
            std::size_t to = from + 1;
            while (to < line.last && colours.At(to) == rgba) ++to;
            const std::string run = visible.substr(from, to - from);
            const float x0 = toX(block.XAt(line, from));
            const float x1 = toX(block.XAt(line, to));
            from = to;
            // The colour's own alpha times the caller's: 128 with alpha 0.5 gives 64.
            const Uint8 runAlpha = TextChannel(static_cast<float>(rgba & 0xff) / 255.0f * alpha);
            if (runAlpha == 0) continue;
            const Picture* picture = PictureOf(font, rgba | 0xff, run);
            if (picture == nullptr) continue;
            // The run fills the width the layout gave it; within a pixel or
            // two (rounding of the scaled font) it keeps its own, unblurred.
            float width = std::fabs(x1 - x0);
            // A picture 100 wide is drawn at 100 for a layout width of 99.2, but stretched to 150
            // for one of 150.
            if (std::fabs(width - static_cast<float>(picture->width)) < 2.0f) width = static_cast<float>(picture->width);
            const float height = static_cast<float>(picture->height);
            const SDL_FRect destination{std::round(std::min(x0, x1)), std::round(lineTop + (lineRows - height) / 2.0f),
                                        width, height};
            SDL_SetTextureAlphaMod(picture->texture, runAlpha);
            SDL_RenderCopyF(_renderer, picture->texture, nullptr, &destination);
            drew = true;
        }
    }
    return drew;
}

bool TextDrawer::DrawLine(const std::string& text, const std::string& material, int pixelSize, float x, float row,
                          std::uint32_t rgba) {
    if (text.empty() || (rgba & 0xff) == 0 || pixelSize < 1) return false;
    TTF_Font* font = _fonts.Get(FontLibrary::FontName(material), pixelSize);
    if (font == nullptr) return false;
    const Picture* picture = PictureOf(font, rgba | 0xff, text);
    if (picture == nullptr) return false;
    const float width = static_cast<float>(picture->width), height = static_cast<float>(picture->height);
    // x and row are the centre, so a picture 40 wide at x 100 starts at 80; rounding puts its
    // corner on a whole pixel.
    const SDL_FRect destination{std::round(x - width / 2.0f), std::round(row - height / 2.0f), width, height};
    SDL_SetTextureAlphaMod(picture->texture, static_cast<Uint8>(rgba & 0xff));
    SDL_RenderCopyF(_renderer, picture->texture, nullptr, &destination);
    return true;
}

void TextDrawer::EndFrame() {
    for (auto at = _pictures.begin(); at != _pictures.end();) {
        // An entry last used in frame 10 goes at the end of frame 130, when the difference reaches
        // kKeepFrames; erase returns the next iterator, as the old one is no longer valid.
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
