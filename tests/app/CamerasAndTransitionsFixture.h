#pragma once
// A host with the interface and camera components registered, and a
// container holding the global canvas, the cameras and the
// transitions as the content's installer assets describe them.

#include "app/cameras/CameraComponents.h"
#include "app/cameras/CameraManagerInstaller.h"
#include "app/transitions/TransitionManagerInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/HostFixture.h"
#include "ui/framework/canvases/UIGlobalCanvasInstaller.h"
#include "ui/hud/HudComponents.h"

#include <memory>

namespace app_test {

class CamerasAndTransitionsFixture : public test_support::HostFixture {
protected:
    CamerasAndTransitionsFixture() {
        platform::ui::RegisterComponents(host().Components());
        app::RegisterCameraComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
    }
    ~CamerasAndTransitionsFixture() override {
        if (container) container->Dispose();
    }

    // The cameras, and the transitions when asked; built.
    platform::di::DiContainer& Build(bool withTransitions = true) {
        container = std::make_unique<platform::di::DiContainer>();
        container->Install<ui::UIGlobalCanvasInstaller>();
        container->Install<app::CameraManagerInstaller>();
        if (withTransitions) container->Install<app::TransitionManagerInstaller>();
        container->Build();
        return *container;
    }

    std::unique_ptr<platform::di::DiContainer> container;
};

}  // namespace app_test
