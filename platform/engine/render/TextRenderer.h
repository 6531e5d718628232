#pragma once
// A text drawn in the world (a label over a map object), as data: the text
// (rich text, see platform/ui's RichText), its font size and the auto-size
// range a renderer fits it into.

#include "platform/engine/render/Renderer.h"

#include <string>

namespace platform::engine {

class TextRenderer : public Renderer {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    bool enableAutoSizing() const { return _enableAutoSizing; }
    void SetEnableAutoSizing(bool value) { _enableAutoSizing = value; }
    int fontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(int size) { _fontSizeMin = size; }
    int fontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeMax(int size) { _fontSizeMax = size; }

    void DescribeFields(FieldVisitor& fields) override;

private:
    std::string _text;
    int _fontSize = 36;
    bool _enableAutoSizing = false;
    int _fontSizeMin = 18;
    int _fontSizeMax = 72;
};

}  // namespace platform::engine
