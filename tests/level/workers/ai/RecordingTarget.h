/*
 * Turns the interaction calls into short strings in one list, in the order they arrive, so a test
 * can compare the whole history, repeats included, in a single check. The two stub bases cover the
 * rest of the interfaces.
 */
#pragma once
// A map object that records what AI steps tell it, and answers the task
// queries the steps make.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/StubInteractableTarget.h"
#include "tests/support/StubTaskTarget.h"

#include <string>
#include <vector>

namespace ai_test {

class RecordingTarget : public platform::engine::Behaviour,
                        public test_support::StubInteractableTarget,
                        public test_support::StubTaskTarget {
public:
    std::vector<std::string> calls;
    // Tests raise this before a step runs to make the target ask for more than one worker.
    int workerCount = 1;

    void OnInteractionStarted() override { calls.emplace_back("started"); }
    void OnInteractionProcessed(std::string_view eventName) override { calls.push_back("processed " + std::string(eventName)); }
    void OnInteractionFinished(int multiplier) override { calls.push_back("finished " + std::to_string(multiplier)); }
    void OnInteractionCancelled() override { calls.emplace_back("cancelled"); }
    platform::engine::SceneObject* GetGameObject() override { return &gameObject(); }

    std::int32_t GetWorkerCount() override { return workerCount; }
};

}  // namespace ai_test
