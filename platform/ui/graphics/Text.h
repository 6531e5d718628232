#pragma once
// A graphic that shows a text (headless: the text and font sizes are data
// for a render step), laid out by TextLayout: broken into lines that fit the
// rectangle's width, centred. The text is rich text (RichText.h). With auto
// sizing on, the text is drawn at the largest size between fontSizeMin and
// fontSizeMax that fits the rectangle (resolvedFontSize).
// Not a ray cast target unless the data says so.

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/TextLayout.h"
#include "platform/ui/layout/RectTransform.h"

#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    // The font's material (outline, glow) by name; empty for the font's own.
    const std::string& fontMaterial() const { return _fontMaterial; }
    void SetFontMaterial(std::string name) { _fontMaterial = std::move(name); }
    bool enableAutoSizing() const { return _enableAutoSizing; }
    void SetEnableAutoSizing(bool value) { _enableAutoSizing = value; }
    int fontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(int size) { _fontSizeMin = size; }
    int fontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeMax(int size) { _fontSizeMax = size; }

    // The size the text is drawn at: with auto sizing the largest in
    // [fontSizeMin, fontSizeMax] whose lines fit the rectangle, else fontSize.
    int resolvedFontSize() const;
    // The font the text names: its material's name, else its shader
    // ("Fonts/<name>" names a font; a window reads the rest as its default).
    const std::string& fontName() const;
    // The text laid out at resolvedFontSize() in its rectangle's layout
    // units (TextLayout::Layout); `frame` maps them to screen pixels. No
    // value without a canvas above.
    struct Laid {
        TextLayout::Block block;
        RectTransform::Frame frame;
    };
    std::optional<Laid> Layout() const;
    // The boxes of the links' characters in screen pixels, laid out as a
    // window draws the text (TextLayout.h: centred lines, the current font
    // metrics). Empty without a canvas above.
    std::vector<TextLayout::LinkRect> LinkRects() const;
    // The index of the link under a screen point, -1 when none.
    int FindIntersectingLink(engine::Vector2 screenPosition) const;

    // The Graphic fields, "text", "fontSize", "enableAutoSizing",
    // "fontSizeMin" and "fontSizeMax".
    void ReadFields(const nlohmann::json& fields) override;

private:
    std::string _text;
    std::string _fontMaterial;
    int _fontSize = 14;
    bool _enableAutoSizing = false;
    int _fontSizeMin = 18;
    int _fontSizeMax = 72;
};

}  // namespace platform::ui
