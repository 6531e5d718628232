#pragma once
// The signals a level's taps, drags and map objects fire, declared as the
// level's installers would for the benches that build a level by hand.

#include "app/input/InputSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/di/DiContainer.h"

namespace bench_pairs {

inline void DeclareTapSignals(platform::di::DiContainer& c) {
    c.DeclareSignal<app::InputDownSignal>();
    c.DeclareSignal<app::InputOverSignal>();
    c.DeclareSignal<app::InputUpSignal>();
    c.DeclareSignal<app::InputToggleSignal>();
    c.DeclareSignal<app::WorkerDragedSignal>();
    c.DeclareSignal<app::WorkerDropedSignal>();
    c.DeclareSignal<level::InteractableCreatedSignal>();
    c.DeclareSignal<level::InteractableDestroyedSignal>();
    c.DeclareSignal<level::InteractableDeattachedSignal>();
    c.DeclareSignal<level::StateChangedGlobalSignal>();
    c.DeclareSignal<level::InteractionFinishedGlobalSignal>();
    c.DeclareSignal<level::BaseBuildingUpgrade>();
}

}  // namespace bench_pairs
