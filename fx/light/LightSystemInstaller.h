#pragma once
// The level scene's night light: declares LightSystemUpdated and binds
// LightSystem (ticked, late-ticked, disposed) with the light layers, the
// night background tag (id "NightTag") and the smoke kinds (id
// "SmokeTypes"), given to it alone. Reads
// content/settings/LightSystemInstaller.json; listed after the installers
// of the main camera and the sub-levels, which it uses when they are bound.

#include "fx/light/SmokeType.h"
#include "platform/di/SettingsInstaller.h"

#include <string>
#include <vector>

namespace fx {

PLATFORM_JSON_RECORD_WITH_DEFAULT(SmokeTexture, Name, Width, Height)
PLATFORM_JSON_RECORD_WITH_DEFAULT(SmokeType, Texture, Tag)

struct LightSystemInstallerSettings {
    // The layers the light sprites are on (names; unknown ones are skipped).
    std::vector<std::string> LayerName;
    std::string NightBackgroundTag = "NightBackground";
    std::vector<SmokeType> SmokeTypes;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LightSystemInstallerSettings, LayerName, NightBackgroundTag, SmokeTypes)

class LightSystemInstaller : public platform::di::SettingsInstaller<LightSystemInstallerSettings> {
public:
    static constexpr const char* kAsset = "LightSystemInstaller";

    LightSystemInstaller() : SettingsInstaller(kAsset) {}
    explicit LightSystemInstaller(LightSystemInstallerSettings settings)
        : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace fx
