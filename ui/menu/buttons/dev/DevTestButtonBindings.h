#pragma once
// The bindings the three A/B test button installers share (developer builds
// only): the kind's factory makes each button as a new copy of the
// installer's template under the home page's "Safe/DevButton" and serves
// the kind's list alone; the list is the one instance, made with the menu.

#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/menu/tabs/HomeTabWindow.h"

#include <string>

namespace ui {

inline constexpr const char* kDevTestButtonsParent = "Safe/DevButton";

inline platform::engine::SceneObject* DevTestButtonsParent(platform::di::DiContainer& container) {
    platform::engine::SceneObject* parent = container.Resolve<HomeTabWindow>().gameObject().Find(kDevTestButtonsParent);
    if (parent == nullptr) {
        throw platform::di::DiException(std::string("HomeTabWindow has no \"") + kDevTestButtonsParent + "\"");
    }
    return parent;
}

template <class TButton, class TList>
void BindDevTestButtons(platform::di::DiContainer& container, const std::string& buttonTemplate) {
    container.BindFactory<typename TButton::Factory>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(buttonTemplate))
        .UnderTransform(&DevTestButtonsParent)
        .template WhenInjectedInto<TList>();
    container.template Bind<TList>()
        .FromNewComponentOnNewGameObject()
        .UnderTransform(&DevTestButtonsParent)
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
