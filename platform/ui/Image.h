#pragma once
// A graphic that shows a sprite (by name) tinted by its colour.

#include "platform/ui/Graphic.h"

#include <string>

namespace platform::ui {

class Image : public Graphic {
public:
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

    // The Graphic fields and "sprite".
    void ReadFields(const nlohmann::json& fields) override;

private:
    std::string _sprite;
};

}  // namespace platform::ui
