#pragma once
// A button that a worker holds down until the player cancels the task: the
// primary worker's pipeline walks to the button, waits for its co-workers,
// sets the task to WaitingCancel with a cancel button on the HUD, and keeps
// pressing until the button is Empty again; a worker that is not primary
// presses and releases at once. Listeners hear Press when the press starts
// and Cancel when it ends.

#include "level/interactables/kinds/buttons/ButtonController.h"
#include "level/interactables/providers/IProducingProvider.h"
#include "level/tasks/tasks/ETaskStatus.h"

namespace ui {
class ICancelButtonManager;
}

namespace level {

class ClampedButtonController : public ButtonController, public IProducingProvider {
public:
    using InjectBase = StateController;

    enum class EState : int { Empty = 0, Busy = 1 };

    std::vector<ButtonAction> Cancel;

    void Construct(ui::ICancelButtonManager* cancelButtonManager);
    void ToEndState() override {}
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() override { return false; }
    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;
    bool IsAvailable() override;
    ECancelCommandType GetCancelType() override { return ECancelCommandType::Hold; }

    bool IsBusy() const { return _currentEState == EState::Busy; }
    bool IsEmpty() override { return _currentEState == EState::Empty; }
    void SetBusy() { _currentEState = EState::Busy; }
    void SetEmpty() override { _currentEState = EState::Empty; }
    void SubscrubeCancel(ButtonAction action);

private:
    void SetStatus(Task& task, ETaskStatus status);

    ui::ICancelButtonManager* _cancelButtonManager = nullptr;
    EState _currentEState = EState::Empty;
};

}  // namespace level
