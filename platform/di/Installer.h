#pragma once
// A unit of bindings. The container that runs an installer sets Container(),
// calls PrepareInstall (designer data is read there) and then InstallBindings,
// once, while that container is still being filled. An installer may install
// others (Container().Install<Other>(args...)); a derived installer overrides
// the virtual bind steps of its base. Installers run by a context are kept
// until the context is torn down, so bindings may refer to their fields.
//
//   class TaskManagerInstaller : public platform::di::Installer {
//   public:
//       void InstallBindings() override {
//           Container().DeclareSignal<TaskCreatedSignal>();
//           Container().BindInterfacesAndSelfTo<TaskManager>().AsSingle();
//       }
//   };

#include "platform/di/DiException.h"

namespace platform::di {

class DiContainer;

class Installer {
public:
    virtual ~Installer() = default;
    Installer& operator=(const Installer&) = delete;

    virtual void InstallBindings() = 0;

protected:
    Installer() = default;
    // A copy (a cloned installer component) is not run yet.
    Installer(const Installer&) : _container(nullptr) {}

    // The container being installed; DiException before the installer runs.
    DiContainer& Container() const {
        if (_container == nullptr) throw DiException("Container() used before the installer was run by a container");
        return *_container;
    }
    // Before InstallBindings: loads what the bindings need (designer records).
    virtual void PrepareInstall() {}

private:
    friend class DiContainer;
    DiContainer* _container = nullptr;
};

}  // namespace platform::di
