#pragma once
// The text links' installer asset (content/settings/TextLinkInstaller.json):
// "AllowedHosts", the hosts a label's link may open. Binds those settings
// and, until a window binds a real one, the recording opener as IUrlOpener.
// Only https addresses to an allowed host (exact name, any case; no user
// part, no spaces or control characters) are opened.

#include "platform/di/SettingsInstaller.h"

#include <string>
#include <string_view>
#include <vector>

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

    void InstallBindings() override;
};

}  // namespace ui
