#pragma once
// The headless opener: keeps the addresses it was asked to open, in order,
// and opens nothing. Bound until a window binds a real one.

#include "platform/ui/links/IUrlOpener.h"

#include <string>
#include <vector>

namespace platform::ui {

class RecordingUrlOpener : public IUrlOpener {
public:
    void OpenURL(const std::string& url) override { _opened.push_back(url); }
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform::ui
