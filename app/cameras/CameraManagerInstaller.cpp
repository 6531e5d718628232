/*
 * Wires the cameras into the container: the shake signals, a view component from each of the two
 * prefabs, and the services that take those views in their constructors. MainCamera gets the
 * CameraEffectView and InterfaceCamera the CameraView, so the view's type decides which object a
 * service drives.
 */
#include "app/cameras/CameraManagerInstaller.h"

#include "app/cameras/CameraEffectView.h"
#include "app/cameras/CameraManager.h"
#include "app/cameras/CameraSignals.h"
#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/cameras/MainCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"

namespace app {

using platform::di::IDisposable;

void CameraManagerInstaller::InstallBindings() {
    Container().DeclareSignal<CameraShakedSignal>();
    Container().DeclareSignal<CameraSmoothShakedSignal>();
    Container()
        .Bind<CameraEffectView, IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().MainCameraPrefab))
        .AsSingle();
    Container()
        .Bind<CameraView, IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().InterfaceCameraPrefab))
        .AsSingle();
    Container().BindInterfacesAndSelfTo<MainCamera>().AsSingle();
    Container().BindInterfacesAndSelfTo<InterfaceCamera>().AsSingle();
    // CameraManager takes both camera services by reference, so making it eagerly brings them into
    // being too.
    Container().BindInterfacesAndSelfTo<CameraManager>().AsSingle().NonLazy();
}

}  // namespace app
