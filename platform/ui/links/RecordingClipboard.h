#pragma once
// The headless clipboard: keeps the texts it was given, in order.

#include "platform/ui/links/IClipboard.h"

#include <string>
#include <vector>

namespace platform::ui {

class RecordingClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override { _texts.push_back(text); }
    const std::vector<std::string>& Texts() const { return _texts; }

private:
    std::vector<std::string> _texts;
};

}  // namespace platform::ui
