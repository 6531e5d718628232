#pragma once
// Draws the interface's texts with SDL2_ttf. A text is its rich text
// (platform/ui RichText) in its font (FontLibrary) and size, lines split at
// '\n', the block centred in the rectangle both ways (clipped to it); a
// <color=..> run takes that colour (#rrggbb, #rrggbbaa or a name: black,
// blue, cyan, gray, green, grey, magenta, orange, purple, red, white,
// yellow), the rest the graphic's colour, and the alpha given multiplies
// every run's. With auto sizing the size is the largest in [min, max] that
// fits the rectangle (the minimum when none fits). No wrapping.
//
// Each run's picture is cached as a texture by (font, size, text, colour).
// Protocol: Draw any number of texts in a frame, then EndFrame(), which frees
// the pictures no frame has used for a while, so a counting timer does not
// fill memory. The drawer must die before its renderer.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
typedef struct _TTF_Font TTF_Font;

namespace platform::ui {
class Text;
}

namespace platform::window {

class FontLibrary;

class TextDrawer {
public:
    static constexpr int kKeepFrames = 120;

    TextDrawer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // `rect` in the renderer's pixels (origin top left). False when nothing
    // was drawn (no font, nothing visible).
    bool Draw(const ui::Text& text, const SDL_FRect& rect, float alpha);
    // The pixel size of the text's lines in its font at `size` (markup read).
    bool Measure(const ui::Text& text, int size, int* width, int* height);
    // The size Draw uses in a rectangle of this size.
    int FittedSize(const ui::Text& text, float width, float height);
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

    TTF_Font* FontOf(const ui::Text& text, int size);
    const Picture* PictureOf(TTF_Font* font, std::uint32_t rgba, const std::string& text);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    std::map<Key, Picture> _pictures;
    long _frame = 0;
};

}  // namespace platform::window
