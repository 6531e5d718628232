#pragma once
// The system clipboard, as far as the game writes to it (a copied version or
// player id text). Headless: RecordingClipboard.

#include <string>

namespace platform::ui {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace platform::ui
