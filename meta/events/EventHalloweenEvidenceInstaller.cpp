#include "meta/events/EventHalloweenEvidenceInstaller.h"

#include "platform/di/DiContainer.h"

namespace meta {

void EventHalloweenEvidenceInstaller::InstallBindings() {
    Container().Bind<EvidenceCharacterPairs>().WithId("EvidanceCharacterPairs").FromInstance(Settings().EvidanceCharacterPairs);
    // The story's evidence strip takes it without the id.
    Container().Bind<EvidenceCharacterPairs>().FromInstance(Settings().EvidanceCharacterPairs);
}

}  // namespace meta
