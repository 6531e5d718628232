/*
 * Makes the menu swipe available in a container: its signal, its settings and the manager that
 * connects them.
 */
#include "app/input/SwipeInputManagerInstaller.h"

#include "app/cameras/InterfaceCamera.h"
#include "app/input/SwipeSignals.h"
#include "platform/di/DiContainer.h"
#include "app/input/ICircleFadeUpperground.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

namespace app {

void SwipeInputManagerInstaller::InstallBindings() {
    Container().DeclareSignal<InputSwipeSignal>();
    // The condition limits these settings to SwipeInputManager; another class asking for the same
    // type is not served by this binding.
    Container().BindInstance(Settings()).WhenInjectedInto<SwipeInputManager>();
    Container().BindInterfacesAndSelfTo<SwipeInputManager>().AsSingle().NonLazy();
}

}  // namespace app
