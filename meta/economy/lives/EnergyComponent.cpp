/*
 * Shows or hides its own object from two inputs: the access type cached here and the
 * infinite-lives state asked of EnergyManager. Both signals lead to Refresh, which works the flag
 * out afresh, so the order in which they arrive does not matter.
 */
#include "meta/economy/lives/EnergyComponent.h"

#include "meta/economy/lives/EnergyManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace meta {

void EnergyComponent::Construct(platform::signals::SignalBus& signalBus, EnergyManager& energyManager,
                                app::GameAccessManager* gameAccessManager) {
    _energyManager = &energyManager;
    // Without a game-access manager the field keeps its initial value, Energy, and visibility
    // depends on the lives alone.
    if (gameAccessManager) _accessType = gameAccessManager->GetCurrentGameAccess();
    if (signalBus.IsDeclared<app::GameAccessTypeChangedSignal>()) {
        _accessToken = signalBus.Subscribe<app::GameAccessTypeChangedSignal>([this](const app::GameAccessTypeChangedSignal& s) {
            _accessType = s.NewType;
            Refresh();
        });
    }
    _energyToken = signalBus.Subscribe<EnergyCountChangedSignal>([this](const EnergyCountChangedSignal&) { Refresh(); });
    Refresh();
}

void EnergyComponent::Refresh() {
    // Dropping the tokens here stops later signals from reaching an object that is being
    // destroyed.
    if (IsBeingDestroyed() || _energyManager == nullptr) {
        Unsubscribe();
        return;
    }
    gameObject().SetActive(_accessType == save::EGameAccessType::Energy && !_energyManager->IsInfinity());
}

void EnergyComponent::Unsubscribe() {
    _accessToken = {};
    _energyToken = {};
}

void EnergyComponent::OnDestroy() { Unsubscribe(); }

void RegisterLivesComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<EnergyComponent>(registry, "EnergyComponent");
}

}  // namespace meta
