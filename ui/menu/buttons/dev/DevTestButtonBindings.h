#pragma once
// The bindings the three A/B test button installers share (developer builds
// only): the kind's factory makes each button as a new copy of the
// installer's template in the home page's column "Safe/DevButton/Tests"
// (its layout group stacks them, so no two cover each other or the level
// panel) and serves the kind's list alone; the list is the one instance,
// made with the menu under "Safe/DevButton".

#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/menu/tabs/HomeTabWindow.h"

#include <string>

namespace ui {

inline constexpr const char* kDevTestButtonsParent = "Safe/DevButton/Tests";
inline constexpr const char* kDevTestListsParent = "Safe/DevButton";

inline platform::engine::SceneObject* DevTestHomeObject(platform::di::DiContainer& container, const char* path) {
    platform::engine::SceneObject* parent = container.Resolve<HomeTabWindow>().gameObject().Find(path);
    if (parent == nullptr) throw platform::di::DiException(std::string("HomeTabWindow has no \"") + path + "\"");
    return parent;
}

inline platform::engine::SceneObject* DevTestButtonsParent(platform::di::DiContainer& container) {
    return DevTestHomeObject(container, kDevTestButtonsParent);
}

inline platform::engine::SceneObject* DevTestListsParent(platform::di::DiContainer& container) {
    return DevTestHomeObject(container, kDevTestListsParent);
}

template <class TButton, class TList>
void BindDevTestButtons(platform::di::DiContainer& container, const std::string& buttonTemplate) {
    container.BindFactory<typename TButton::Factory>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(buttonTemplate))
        .UnderTransform(&DevTestButtonsParent)
        .template WhenInjectedInto<TList>();
    container.template Bind<TList>()
        .FromNewComponentOnNewGameObject()
        .UnderTransform(&DevTestListsParent)
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
