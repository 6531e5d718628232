/*
 * Binds what the chooser needs to run: the manager takes the bubble pool in its constructor, and
 * bubbles take the button pool in Construct.
 */
#include "ui/hud/chooser/UISelectableResourcesManagerInstaller.h"

#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/bars/common/BarPoolBinding.h"
#include "ui/hud/chooser/UISelectableResourcesManager.h"

namespace ui {

void UISelectableResourcesManagerInstaller::InstallBindings() {
    auto& c = Container();
    BindBarPool<UISelectableResources::Pool>(c, kAsset, Settings().SelectableResourcesPrefab, 2,
                                             "SelectableResources", "SelectableResources");
    BindBarPool<UISelectableResourcesButton::Pool>(c, kAsset, Settings().SelectableResourcesButtonPrefab, 2,
                                                   "SelectableResourcesButton", "SelectableResources");
    // NonLazy, since the manager hears nothing until its constructor has subscribed.
    c.BindInterfacesAndSelfTo<UISelectableResourcesManager>().AsSingle().NonLazy();
}

}  // namespace ui
