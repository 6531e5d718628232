#pragma once
// A graphic that shows a line of text (headless: the text and font size are
// data for a render step). Not a ray cast target unless the data says so.

#include "platform/ui/graphics/Graphic.h"

#include <string>

namespace platform::ui {

class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }

    // The Graphic fields, "text" and "fontSize".
    void ReadFields(const nlohmann::json& fields) override;

private:
    std::string _text;
    int _fontSize = 14;
};

}  // namespace platform::ui
