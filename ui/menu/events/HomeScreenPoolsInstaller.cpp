/*
 * Registers one memory pool per kind of button, each fed by a template named in the installer's
 * settings. The templates are loaded while the bindings are being made, so an empty name stops the
 * installation with an exception. The parent is passed as a function instead, which finds it from
 * the container it is given.
 */
#include "ui/menu/events/HomeScreenPoolsInstaller.h"

// Complete types of what the buttons' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/IPackCollector.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/menu/events/HSEventButton.h"
#include "ui/menu/events/HSSaleButton.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;

SceneObject* PoolParent(DiContainer& container) {
    UIGlobalCanvas* canvas = container.TryResolve<UIGlobalCanvas>();
    // A container without the canvas is accepted and gives no parent; a canvas that lacks the pool
    // path is a content error and throws below.
    if (canvas == nullptr) return nullptr;
    SceneObject* parent = canvas->gameObject().Find(HomeScreenPoolsInstaller::kPoolPath);
    if (parent == nullptr) {
        throw platform::di::DiException(std::string("HomeScreenPoolsInstaller: UIGlobalCanvas has no \"") +
                                        HomeScreenPoolsInstaller::kPoolPath + "\"");
    }
    return parent;
}

// The field argument serves the error text only: it tells which setting was left empty, since the
// empty name itself could not.
platform::engine::Template ButtonTemplate(const std::string& name, const char* field) {
    if (name.empty()) {
        throw platform::di::DiException(std::string("HomeScreenPoolsInstaller: no template for ") + field);
    }
    return platform::engine::Template::Load(name);
}

}  // namespace

void HomeScreenPoolsInstaller::InstallBindings() {
    DiContainer& c = Container();
    // Both pools take the same PoolParent, so idle buttons of either kind are parked under one
    // object.
    c.BindMemoryPool<HSSaleButton::Pool>()
        .WithInitialSize(0)
        .FromComponentInNewPrefab(ButtonTemplate(Settings().HSSaleButton, "HSSaleButton"))
        .UnderTransform(PoolParent);
    c.BindMemoryPool<HSEventButton::Pool>()
        .WithInitialSize(0)
        .FromComponentInNewPrefab(ButtonTemplate(Settings().HSEventButton, "HSEventButton"))
        .UnderTransform(PoolParent);
}

}  // namespace ui
