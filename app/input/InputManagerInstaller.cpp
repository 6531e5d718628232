/*
 * Wires up map input in the container: the signals, the settings and one input manager, chosen by
 * whether test mode is on. The managers take the settings by constructor, so the instance bound
 * here is what they receive.
 */
#include "app/input/InputManagerInstaller.h"

#include "app/input/EventSystemManager.h"
#include "app/input/InputSignals.h"
#include "app/cameras/MainCamera.h"
#include "app/input/TouchInputManager.h"
#include "core/diagnostics/TestDetector.h"
#include "devtools/harness/TestInputManager.h"
#include "platform/di/DiContainer.h"

namespace app {

void InputManagerInstaller::InstallBindings() {
    Container().DeclareSignal<InputPreDownSignal>();
    Container().DeclareSignal<InputDownSignal>();
    Container().DeclareSignal<InputPreUpSignal>();
    Container().DeclareSignal<InputUpSignal>();
    Container().DeclareSignal<InputOverSignal>();
    Container().DeclareSignal<InputOutSignal>();
    Container().DeclareSignal<InputPreMovedSignal>();
    Container().DeclareSignal<InputMovedSignal>();
    Container().DeclareSignal<InputToggleSignal>();
    Container().DeclareSignal<InputFilterSignal>();
    Container().DeclareSignal<InputDelaySignal>();
    Container().DeclareSignal<WorkerDragedSignal>();
    Container().DeclareSignal<WorkerDropedSignal>();
    Container().DeclareSignal<InputUIBlockedSignal>();
    Container().DeclareSignal<InputUIUnblockedSignal>();
    Container().BindInstance(Settings());
    Container().Bind<EventSystemManager>().AsSingle().NonLazy();
    // The choice is made once, while bindings are installed; a later change in the detector's
    // answer does not swap the manager. Either branch binds under interfaces as well as the
    // concrete type, so users of the interfaces need not know which one runs.
    if (core::TestDetector::CheckTestMode()) {
        Container().BindInterfacesAndSelfTo<devtools::TestInputManager>().AsSingle().NonLazy();
    } else {
        Container().BindInterfacesAndSelfTo<TouchInputManager>().AsSingle().NonLazy();
    }
}

}  // namespace app
