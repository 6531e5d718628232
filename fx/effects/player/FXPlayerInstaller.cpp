/*
 * Wires the effect player into a container: it settles which scene object the effects hang under,
 * then binds the template list, the pool and the player that takes both.
 */
#include "fx/effects/player/FXPlayerInstaller.h"

#include "fx/effects/player/FXPlayableTemplates.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/di/MemoryPoolSettings.h"
#include "platform/engine/host/Host.h"

#include <memory>

namespace fx {

void FXPlayerInstaller::InstallBindings() {
    auto& c = Container();
    RegisterEffectComponents(platform::engine::Host::Current().Components());

    platform::engine::SceneObject* group = TransformGroup.Get();
    // A null group alone means that none was given, and one is made below. IsGone picks out a
    // group that was given and has since been destroyed.
    if (group == nullptr && TransformGroup.IsGone()) {
        throw platform::di::DiException("FXPlayerInstaller: the TransformGroup object is gone");
    }
    if (group == nullptr) {
        group = &platform::engine::SceneObject::Create("FXPlayer");
        if (platform::engine::SceneObject* base = c.DefaultParent()) group->SetParent(base, false);
    }

    c.BindInstance(FXPlayableTemplates{TemplateList});
    // The pool is built inside the callback, so the group is held through an ObjectRef, not a raw
    // pointer that could outlive the object.
    c.Bind<FXPlayer::Pool>()
        .FromMethod([group = platform::engine::ObjectRef<platform::engine::SceneObject>(group)](
                        platform::di::DiContainer& container) {
            platform::di::MemoryPoolSettings settings;
            settings.InitialSize = kInitialPoolSize;
            return std::make_unique<FXPlayer::Pool>(container, settings, group.Get());
        })
        .AsSingle();
    c.BindInterfacesAndSelfTo<FXPlayer>().AsSingle();
}

}  // namespace fx
