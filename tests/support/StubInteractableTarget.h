#pragma once
// An IInteractableTarget that is always available, builds no pipelines and
// ignores what it is told: doubles override only what their tests read. The
// scene object is left to the double's own component.

#include "level/interactables/providers/IInteractableTarget.h"

#include <string_view>

namespace test_support {

class StubInteractableTarget : public level::IInteractableTarget {
public:
    void OnInteractionStarted() override {}
    void OnInteractionProcessed(std::string_view) override {}
    void OnInteractionFinished(int) override {}
    bool IsLightAvailable() override { return true; }
    bool IsInteractable() override { return true; }
    bool IsAvailable() override { return true; }
    bool IsAvailableForDeadlockManager() override { return true; }
    bool IsInteractableOrWorking() override { return true; }
    bool IsInteractableOrWorkingForDeadlockManager() override { return true; }
    bool IsProvideCustomPipeline() override { return false; }
    void ProvisionCustomPipeline(level::AIController&, level::Task&, level::IAIFacade&, bool) override {}
    bool IsProvideCustomPostPipeline() override { return false; }
    void ProvisionCustomPostPipeline(level::AIController&, level::Task&, level::IAIFacade&, bool) override {}
    void OnInteractionCancelled() override {}
};

}  // namespace test_support
