/*
 * Declares the camera signals, then binds two views created from prefabs and three plain classes,
 * each as a single instance.
 */
#include "app/CameraManagerInstaller.h"

#include "app/CameraEffectView.h"
#include "app/CameraManager.h"
#include "app/CameraSignals.h"
#include "app/CameraView.h"
#include "app/InterfaceCamera.h"
#include "app/MainCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Template.h"

namespace app {

using platform::di::IDisposable;

void CameraManagerInstaller::InstallBindings() {
    Container().DeclareSignal<CameraShakedSignal>();
    Container().DeclareSignal<CameraSmoothShakedSignal>();
    // The effect view comes from the main camera's prefab and CameraView from the interface
    // camera's, so each prefab must carry the matching component.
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
    // NonLazy builds the manager even if nothing has asked for it yet.
    Container().BindInterfacesAndSelfTo<CameraManager>().AsSingle().NonLazy();
}

}  // namespace app
