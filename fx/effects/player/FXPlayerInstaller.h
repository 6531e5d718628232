#pragma once
// Binds the level's effect player: the templates to warm up, the pool of
// effect objects (initial size 2, growing one at a time, every object made
// under TransformGroup), and FXPlayer, to itself and its interfaces. Run by
// the level effects installer, which fills the two fields first. No
// TransformGroup: the effects go under a new "FXPlayer" object of the
// container's default parent. Registers the effect components.

#include "platform/di/Installer.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

#include <vector>

namespace fx {

class FXPlayerInstaller : public platform::di::Installer {
public:
    FXPlayerInstaller() = default;
    FXPlayerInstaller(std::vector<platform::engine::Template> templateList, platform::engine::SceneObject* transformGroup)
        : TemplateList(std::move(templateList)), TransformGroup(transformGroup) {}

    void InstallBindings() override;

    static constexpr int kInitialPoolSize = 2;

    std::vector<platform::engine::Template> TemplateList;
    platform::engine::ObjectRef<platform::engine::SceneObject> TransformGroup;
};

}  // namespace fx
