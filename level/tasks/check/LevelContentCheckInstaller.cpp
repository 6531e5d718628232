/*
 * Settles which scene is to be checked and binds it together with the one LevelContentCheck that
 * receives it.
 */
#include "level/tasks/check/LevelContentCheckInstaller.h"

#include "level/tasks/check/LevelContentCheck.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"

namespace level {

void LevelContentCheckInstaller::InstallBindings() {
    auto& c = Container();
    if (!_levelScene.IsValid()) {
        platform::engine::SceneObject* context = c.ContextObject();
        _levelScene = context != nullptr ? context->scene() : platform::engine::Scenes::GetActiveScene();
    }
    // Bound under an id and for LevelContentCheck alone, so another class that asks for a Scene is
    // not handed this one.
    c.Bind<platform::engine::Scene>()
        .WithId(LevelContentCheck::kSceneId)
        .FromInstance(_levelScene)
        .WhenInjectedInto<LevelContentCheck>();
    c.BindInterfacesAndSelfTo<LevelContentCheck>().AsSingle();
}

}  // namespace level
