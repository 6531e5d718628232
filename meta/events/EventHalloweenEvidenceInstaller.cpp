#include "meta/events/EventHalloweenEvidenceInstaller.h"

#include "platform/di/DiContainer.h"

namespace meta {

void EventHalloweenEvidenceInstaller::InstallBindings() {
    Container().Bind<EvidenceCharacterPairs>().WithId("EvidanceCharacterPairs").FromInstance(Settings().EvidanceCharacterPairs);
}

}  // namespace meta
