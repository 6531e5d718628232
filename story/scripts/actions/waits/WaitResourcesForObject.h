#pragma once
// Waits until the level stock holds what the object consumes now; an object
// without a consumer finishes at once.

#include "story/scripts/TutorialProviderAction.h"
#include "story/scripts/actions/waits/KeptComponent.h"
namespace level {
class IResourceConsumer;
class ResourceManager;
}  // namespace level

namespace story {

class WaitResourcesForObject : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _gameObject;
    level::ResourceManager* _resourceManager = nullptr;
    KeptComponent<level::IResourceConsumer> _consumer;
};

}  // namespace story
