#pragma once
// The headless opener: keeps the addresses it was asked to open, in order,
// and opens nothing. It refuses what the desktop's opener refuses
// (IsOpenableUrl): those are logged and kept apart. Bound until a window
// binds a real one.

#include "platform/log/Debug.h"
#include "platform/ui/links/IUrlOpener.h"
#include "platform/ui/links/OpenableUrl.h"

#include <string>
#include <vector>

namespace platform::ui {

class RecordingUrlOpener : public IUrlOpener {
public:
    void OpenURL(const std::string& url) override {
        if (!IsOpenableUrl(url)) {
            platform::log::Debug::LogWarning("[links] address not opened, only https, http, mailto and market open: \"" +
                                             url + "\"");
            _refused.push_back(url);
            return;
        }
        _opened.push_back(url);
    }
    const std::vector<std::string>& Opened() const { return _opened; }
    const std::vector<std::string>& Refused() const { return _refused; }

private:
    std::vector<std::string> _opened;
    std::vector<std::string> _refused;
};

}  // namespace platform::ui
