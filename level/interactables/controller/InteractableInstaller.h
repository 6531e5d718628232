#pragma once
// Fills an interactable's sub-container (an InstallerComponent beside the
// ObjectContext on the interactable's root): the per-object signals, the
// states (every IState among the children, inactive ones included, in
// hierarchy order), the controller found on the root under its type and its
// interfaces, the availability handler, the tap handler (the one on the
// root, else a new InputHandler), a MaterialAnimator over the interactable's
// renderers and, with "PauseAnimations", a SkeletonAnimationPauseController.
// Variants override the steps.

#include "platform/di/InstallerComponent.h"

namespace level {

class InteractableInstaller : public platform::di::InstallerComponent {
public:
    // Freeze the skeletal animations while the game is paused.
    bool PauseAnimations = false;

    void ReadFields(const nlohmann::json& fields) override;
    void InstallBindings() override;

protected:
    virtual void DeclareSignals();
    virtual void BindStates();
    virtual void BindController();
    virtual void BindHandlers();
    virtual void BindView();
};

}  // namespace level
