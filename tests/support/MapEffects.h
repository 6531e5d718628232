#pragma once
// The map effects the interactables call (outlines, hammer icons, the
// arrow, cancel signs), for level fixtures and benches without a HUD: a
// bare game canvas object with the effects' children, and their installers
// with the shipped templates. Call while filling the level container.

#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/outline/FXOutlineInstaller.h"
#include "fx/effects/signs/FXArrowInstaller.h"
#include "fx/effects/signs/FXCancelTaskInstaller.h"
#include "fx/effects/signs/FXHammerManagerInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "ui/framework/canvases/UIGameCanvas.h"

namespace test_support {

inline void InstallMapEffects(platform::di::DiContainer& c) {
    using platform::engine::SceneObject;
    using platform::engine::Template;
    auto& registry = platform::engine::Host::Current().Components();
    platform::ui::RegisterComponents(registry);
    fx::RegisterEffectComponents(registry);
    SceneObject& canvasObject = SceneObject::Create("EffectsCanvas");
    for (const char* child : {"FXHammer", "FXArrow", "FXCancelTasks"}) {
        SceneObject::Create(child).transform().SetParent(&canvasObject.transform());
    }
    c.Bind<ui::UIGameCanvas>().FromInstance(canvasObject.AddComponent<ui::UIGameCanvas>());
    c.Install<fx::FXOutlineInstaller>(Template::Load("fx/FXOutline"));
    c.Install<fx::FXArrowInstaller>(Template::Load("fx/FXArrow"));
    c.Install<fx::FXHammerManagerInstaller>(Template::Load("fx/FXHammer"));
    c.Install<fx::FXCancelTaskInstaller>(Template::Load("fx/FXCancelTask"));
}

}  // namespace test_support
