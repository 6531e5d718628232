#pragma once
// A widget of the lives mode: its object is active only while the game plays
// the access type Energy and the lives are not infinite.
//
// Protocol: the scene's container injects it (Construct: takes the access
// type from the game-access manager, subscribes to
// GameAccessTypeChangedSignal and EnergyCountChangedSignal, and shows or
// hides its object at once). Each signal sets the object's active flag
// again; an object already gone ends the subscriptions instead, as does
// destruction.

#include "app/access/GameAccessManager.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/enums/EGameAccessType.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::signals {
class SignalBus;
}

namespace meta {

class EnergyManager;

class EnergyComponent : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus, EnergyManager& energyManager,
                   app::GameAccessManager* gameAccessManager);

    save::EGameAccessType AccessType() const { return _accessType; }

protected:
    void OnDestroy() override;

private:
    void Refresh();
    void Unsubscribe();

    EnergyManager* _energyManager = nullptr;
    save::EGameAccessType _accessType = save::EGameAccessType::Energy;
    platform::signals::SubscriptionToken _accessToken;
    platform::signals::SubscriptionToken _energyToken;
};

// Registers EnergyComponent for scene documents.
void RegisterLivesComponents(platform::engine::ComponentRegistry& registry);

}  // namespace meta
