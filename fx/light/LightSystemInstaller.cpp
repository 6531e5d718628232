#include "fx/light/LightSystemInstaller.h"

#include "app/cameras/MainCamera.h"
#include "fx/light/LightSystem.h"
#include "fx/light/LightSystemUpdated.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/physics/LayerMask.h"

namespace fx {

void LightSystemInstaller::InstallBindings() {
    auto& c = Container();
    const LightSystemInstallerSettings& s = Settings();
    // Const, so the container copies it: a non-const local would be bound by
    // reference and be gone when the light system is made.
    const int mask = [&s] {
        int layers = 0;
        for (const std::string& name : s.LayerName) {
            const int layer = platform::engine::LayerMask::NameToLayer(name);
            if (layer >= 0) layers |= 1 << layer;
        }
        return layers;
    }();
    if (!c.Bus().IsDeclared<LightSystemUpdated>()) c.DeclareSignal<LightSystemUpdated>();
    c.Bind<int>().WithId("LightLayerMask").FromInstance(mask).WhenInjectedInto<LightSystem>();
    c.Bind<std::string>().WithId("NightTag").FromInstance(s.NightBackgroundTag).WhenInjectedInto<LightSystem>();
    c.Bind<std::vector<SmokeType>>().WithId("SmokeTypes").FromInstance(s.SmokeTypes).WhenInjectedInto<LightSystem>();
    c.BindInterfacesAndSelfTo<LightSystem>().AsSingle();
}

}  // namespace fx
