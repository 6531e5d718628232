#pragma once
// The general step: with a target, any kind; without one, only the bonus
// and time-bar kinds. With IsNeedMessage, a key the level group skips or
// the language lacks finishes at once without a window.

#include "story/scripts/actions/steps/TutorialStepProvider.h"
#include "platform/engine/transform/Vector3.h"
namespace app {
class GameManager;
class LocalizationSystem;
}  // namespace app

namespace story {

class TutorialFSMProvider : public TutorialStepProvider {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnter() override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    platform::fsm::FsmObject _targetGameObject;
    platform::fsm::FsmEnum<TutorialWindowEState> _enum{EnumNames<TutorialWindowEState>(), TutorialWindowEState::AnyClick};
    platform::fsm::FsmInt _arrow{0};
    platform::fsm::FsmBool _withBonusCancel{true};
    platform::fsm::FsmBool _isNeedMessage{true};
    platform::engine::Vector3 _customCenterOffset;
    float _customRadiusIncrement = 0;
    app::GameManager* _gameManager = nullptr;
    app::LocalizationSystem* _localizationSystem = nullptr;
};

}  // namespace story
