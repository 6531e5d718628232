#pragma once
// The transitions installer asset (content/settings/TransitionManagerInstaller.json):
// the fader and circle-wipe templates (content/prefabs/<name>.json) and the
// fade speed. It makes one instance of each template under the global
// canvas's "Transitions" object (IUIGlobalCanvas, bound elsewhere) when the
// context is built, shared by all transitions of its kind, binds the two
// transition factories and the TransitionManager (eager single).
//
// The fader template carries a CanvasGroup (the fader), the circle template
// an Image whose material receives "_Alpha" and "_Position".

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace app {

struct TransitionManagerSettings {
    std::string FaderPrefab;
    std::string CirclePrefab;
    float FadeSpeed = 3.0f;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(TransitionManagerSettings, FaderPrefab, CirclePrefab, FadeSpeed)

class TransitionManagerInstaller : public platform::di::SettingsInstaller<TransitionManagerSettings> {
public:
    TransitionManagerInstaller() : SettingsInstaller("TransitionManagerInstaller") {}
    explicit TransitionManagerInstaller(TransitionManagerSettings settings)
        : SettingsInstaller("TransitionManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace app
