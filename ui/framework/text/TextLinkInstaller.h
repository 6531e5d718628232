#pragma once
// The text links' installer asset (content/settings/TextLinkInstaller.json):
// "AllowedHosts", the hosts a label's link may open. Binds those settings
// and as IUrlOpener the opener given (a desktop's), else the recording one.
// Only https addresses to an allowed host (exact name, any case; no user
// part, no spaces or control characters) are opened.

#include "platform/di/SettingsInstaller.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class IUrlOpener;
}

namespace ui {

struct TextLinkSettings {
    std::vector<std::string> AllowedHosts;

    bool MayOpen(std::string_view url) const;
};
PLATFORM_JSON_RECORD(TextLinkSettings, AllowedHosts)

class TextLinkInstaller : public platform::di::SettingsInstaller<TextLinkSettings> {
public:
    TextLinkInstaller() : SettingsInstaller("TextLinkInstaller") {}
    explicit TextLinkInstaller(TextLinkSettings settings) : SettingsInstaller("TextLinkInstaller", std::move(settings)) {}

    void UseUrlOpener(std::shared_ptr<platform::ui::IUrlOpener> opener) { _opener = std::move(opener); }
    void InstallBindings() override;

private:
    std::shared_ptr<platform::ui::IUrlOpener> _opener;
};

}  // namespace ui
