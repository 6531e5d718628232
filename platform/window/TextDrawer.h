#pragma once
// Draws the interface's texts with SDL2_ttf where platform/ui's TextLayout
// puts them: the lines Text::Layout() gives (broken to the rectangle's
// width, centred), each colour run at the place the layout measures for it,
// in the text's font (FontLibrary) at its size times the canvas scale. As
// the engine's texts do, lines that do not fit overflow the rectangle
// (only the canvas clips them), so no glyph is cut in half. A <color=..>
// run takes that colour (#rrggbb,
// #rrggbbaa or a name: black, blue, cyan, gray, green, grey, magenta,
// orange, purple, red, white, yellow), the rest the graphic's colour, and
// the alpha given multiplies every run's.
//
// While a drawer lives, TextLayout measures with its fonts (TtfFontMetrics),
// so auto sizing and link boxes agree with what is drawn; the metrics set
// before it come back when it dies (drawers die in the reverse order). A
// drawer made with Measure::InScope lends its fonts only while one of its
// MeasuringScope objects lives: a headless game draws now and then (a
// screen capture) and keeps the drawer, but lays its texts out with the
// stand-in metrics between the drawings.
// Each run's picture is cached as a texture by (font, size, text, colour).
// Protocol: Draw any number of texts in a frame, then EndFrame(), which frees
// the pictures no frame has used for a while, so a counting timer does not
// fill memory. The drawer must die before its renderer and its fonts.

#include "platform/window/TtfFontMetrics.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform::ui {
class IFontMetrics;
class Text;
}  // namespace platform::ui

namespace platform::window {

class FontLibrary;

class TextDrawer {
public:
    static constexpr int kKeepFrames = 120;

    enum class Measure { WhileAlive, InScope };

    // TextLayout measures with the drawer's fonts from construction to
    // destruction; the metrics set before come back then, unless later ones
    // were set meanwhile. Scopes end in the reverse order, before their drawer.
    class MeasuringScope {
    public:
        explicit MeasuringScope(const TextDrawer& drawer);
        ~MeasuringScope();
        MeasuringScope(const MeasuringScope&) = delete;
        MeasuringScope& operator=(const MeasuringScope&) = delete;

    private:
        const ui::IFontMetrics& _metrics;
        const ui::IFontMetrics* _previous;
    };

    TextDrawer(SDL_Renderer* renderer, FontLibrary& fonts, Measure measure = Measure::WhileAlive);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // `screenHeight` turns the layout's screen pixels (origin bottom left)
    // into the renderer's rows. False when nothing was drawn (no font,
    // nothing visible, no canvas above).
    bool Draw(const ui::Text& text, float alpha, float screenHeight);
    // One line of plain text (a label in the world), its picture centred on
    // (x, row) in the renderer's pixels; rich-text tags are not read. False
    // when nothing was drawn (empty, no font).
    bool DrawLine(const std::string& text, const std::string& material, int pixelSize, float x, float row,
                  std::uint32_t rgba);
    void EndFrame();
    int cachedCount() const { return static_cast<int>(_pictures.size()); }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastFrame = 0;
    };
    using Key = std::tuple<TTF_Font*, std::uint32_t, std::string>;

    const Picture* PictureOf(TTF_Font* font, std::uint32_t rgba, const std::string& text);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    TtfFontMetrics _metrics;
    std::optional<MeasuringScope> _measuringWhileAlive;
    std::map<Key, Picture> _pictures;
    long _frame = 0;
};

}  // namespace platform::window
