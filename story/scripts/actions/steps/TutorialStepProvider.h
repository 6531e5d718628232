#pragma once
// The base of the script actions that open one tutorial step: the step's
// text key (FSMMessage), the level's window manager, and the finish handed
// to the tutorial window as the step's callback (it outlives nothing: a
// callback run after the action is gone does nothing).
//
// Level data is downloaded: a step whose target lacks what its kind needs,
// or whose arrow type is out of range, is a content error. ContentError
// logs it with the level and the step and finishes the action, so the
// script goes on and nothing is left half open.

#include "story/scripts/TutorialProviderAction.h"
#include "story/scripts/actions/EnumNames.h"
#include "story/tutorials/ArrowTutorial.h"
#include "story/tutorials/TutorialState.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace save {
class ISaveManager;
}
namespace ui {
class GameWindowManager;
}

namespace story {

class TutorialStepProvider : public TutorialProviderAction {
protected:
    using EState = TutorialWindowEState;
    using EArrowType = ArrowTutorial::EArrowType;

    void ReadFields(const nlohmann::json& fields) override;
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

    const std::string& Key() const { return _fsmMessage.Value(); }
    std::function<void()> FinishCallback();
    // Shows the step: key, kind, target, arrow, finish, then `extra`.
    void Open(EState kind, platform::engine::SceneObject* target, EArrowType arrow, std::vector<std::any> extra = {});
    void ContentError(std::string_view what);
    // The arrow field: a name (Down..Up) or its value (-1..3); out of range: false.
    bool ReadArrow(platform::fsm::FsmInt& arrow, const nlohmann::json& fields, std::string_view key) const;
    static bool IsArrow(int value) { return ArrowTutorial::IsArrowType(value); }
    int PlayedLevel() const;

    ui::GameWindowManager* _windowManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;

private:
    platform::fsm::FsmString _fsmMessage;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace story
