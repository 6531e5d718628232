#pragma once
// The visual debugging aids' installer asset
// (content/settings/VisualDebugManagerInstaller.json), installed by the
// level scene: while developer mode is on it binds the label and point
// pools (from the DebugTextItem and DebugPoint templates, under a
// "VisualDebug" group) and VisualDebugManager to itself and its interface,
// which the level's path graph then draws through. With developer mode off
// (or no developer-mode manager) it binds nothing.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace devtools {

struct VisualDebugManagerInstallerSettings {
    std::string DebugTextItem;
    std::string DebugPoint;
};
PLATFORM_JSON_RECORD(VisualDebugManagerInstallerSettings, DebugTextItem, DebugPoint)

class VisualDebugManagerInstaller
    : public platform::di::SettingsInstaller<VisualDebugManagerInstallerSettings> {
public:
    static constexpr const char* kAsset = "VisualDebugManagerInstaller";
    static constexpr const char* kGroup = "VisualDebug";

    VisualDebugManagerInstaller() : SettingsInstaller(kAsset) {}
    explicit VisualDebugManagerInstaller(VisualDebugManagerInstallerSettings settings)
        : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace devtools
