#pragma once
// An installer that is a component on a scene object: the object context
// (or scene context) on the same object runs it, after the installers it
// names. Its designer fields come from the document (DescribeFields); the
// "installer's object" is gameObject().
//
//   class InteractableInstaller : public platform::di::InstallerComponent {
//   public:
//       void InstallBindings() override;
//       void DescribeFields(platform::engine::FieldVisitor& fields) override;
//   protected:
//       virtual void BindController();   // variants override the steps
//   };

#include "platform/di/Installer.h"
#include "platform/engine/objects/Component.h"

namespace platform::di {

class InstallerComponent : public engine::Component, public Installer {
protected:
    InstallerComponent() = default;
    InstallerComponent(const InstallerComponent& other) : engine::Component(other), Installer(other) {}
};

}  // namespace platform::di
