#pragma once
// Opens an address with the desktop's own opener (SDL_OpenURL: the address
// is handed over as one argument, no shell reads it). Only the schemes the
// game uses are opened: https, http, mailto and market (a store page); anything
// else, or an address holding spaces or control characters, is refused and
// logged. Callers still check hosts (TextLinkSettings).

#include "platform/ui/links/IUrlOpener.h"

#include <functional>
#include <string>

namespace platform::window {

class SystemUrlOpener : public ui::IUrlOpener {
public:
    // How an address is opened: 0 on success, as SDL_OpenURL answers.
    using OpenFunction = std::function<int(const char* url)>;

    SystemUrlOpener();
    explicit SystemUrlOpener(OpenFunction open) : _open(std::move(open)) {}

    static bool IsOpenable(const std::string& url);
    void OpenURL(const std::string& url) override;

private:
    OpenFunction _open;
};

}  // namespace platform::window
