#pragma once
// The system clipboard through SDL. Needs SDL's video (an open window, or
// the offscreen driver in tests); without it the text is dropped and the
// failure logged.

#include "platform/ui/links/IClipboard.h"

#include <string>

namespace platform::window {

class SdlClipboard : public ui::IClipboard {
public:
    void SetText(const std::string& text) override;
};

}  // namespace platform::window
