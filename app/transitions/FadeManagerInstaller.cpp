/*
 * Binds the fader's canvas group and speed under the ids that FadeManager injects, then
 * FadeManager itself.
 */
#include "app/transitions/FadeManagerInstaller.h"

#include "app/transitions/FadeManager.h"
#include "app/transitions/IUIGlobalCanvas.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace app {

void FadeManagerInstaller::InstallBindings() {
    // FaderPrefab is empty by default, so settings that leave it out stop here with the asset's
    // name in the message.
    if (Settings().FaderPrefab.empty()) {
        throw platform::di::DiException("installer \"" + AssetName() + "\": FaderPrefab must name a template");
    }
    Container()
        .Bind<platform::ui::CanvasGroup>()
        .WithId("FadeManagerFader")
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().FaderPrefab))
        .UnderTransform([](platform::di::DiContainer& container) {
            return &container.Resolve<IUIGlobalCanvas>().GetTransitions();
        })
        .AsSingle()
        .NonLazy();
    // A bare int is a very general type; the id and the restriction to FadeManager keep this value
    // from other consumers.
    Container().Bind<int>().WithId("FadeManagerSpeed").FromInstance(Settings().FadeSpeed).WhenInjectedInto<FadeManager>();
    Container().BindInterfacesAndSelfTo<FadeManager>().AsSingle().NonLazy();
}

}  // namespace app
