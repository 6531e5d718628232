/*
 * Connects one tab button to the shared tabs controller and plays the visual side of being chosen
 * or not. Construct stores the collaborators, hooks up the button, remembers where the content
 * rests and registers the tab. A click passes the tab's Type to the controller, which calls back
 * Active or Deactive on the registered tabs. The look therefore follows the controller's decision,
 * not the click itself.
 */
#include "ui/menu/leaderboard/LeaderboardTab.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/leaderboard/LeaderboardTabsController.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"
#include "ui/menu/tabs/ContentList.h"

#include <span>
#include <string>

// Gives the field system the names and numbers of the tab values. It stands ahead of
// DescribeFields because an explicit specialization must be declared before the first use that
// would instantiate the template.
template <>
struct platform::engine::FieldEnum<ui::ELeaderboardTab> {
    static constexpr FieldEnumMember kMembers[] = {{"Users", 0}, {"Teams", 1}, {"Facebook", 2}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace ui {

namespace tween = platform::tween;

void LeaderboardTab::Construct(platform::signals::SignalBus& signalBus, LeaderboardTabsController& tabsController,
                               core::ILocalizationSystem* localizationSystem, LeaderboardTeamButton* leaderboardTeamButton) {
    _signalBus = &signalBus;
    _tabsController = &tabsController;
    _localizationSystem = localizationSystem;
    _leaderboardTeamButton = leaderboardTeamButton;
    if (platform::ui::Button* button = _button.Get()) {
        _sound = button->onClick().Add([this] {
            if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
        });
        _click = button->onClick().Add([this] { OnButtonClick(); });
    }
    // Active and Deactive both aim at positions computed from this resting place, so repeated
    // activation does not add up: a content resting at y = 20 goes to 30, and a second Active aims
    // at 30 again.
    if (platform::ui::RectTransform* content = _content.Get()) _initPositionContent = content->transform().localPosition();
    // Where the signal is not declared, the label keeps the text that the Localize call below
    // gives it.
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localized = _signalBus->Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
    }
    tabsController.RegisterTab(*this);
    Localize();
}

void LeaderboardTab::Localize() {
    platform::ui::Text* label = _label.Get();
    if (label == nullptr || _localizationSystem == nullptr) return;
    label->SetText(_localizationSystem->_(std::string("ui.tabs.leaderboard.tab_label.") + std::string(LeaderboardTabName(Type))));
}

void LeaderboardTab::OnButtonClick() {
    // Done before the check on the current tab, so a click on the tab already chosen still closes
    // the floating button.
    if (_leaderboardTeamButton != nullptr) _leaderboardTeamButton->Close();
    if (_tabsController == nullptr || Type == _tabsController->CurrentTab()) return;
    _tabsController->SetCurrentTab(Type);  // activates this tab's board once
}

void LeaderboardTab::Active() {
    if (platform::engine::SceneObject* over = _over.Get()) over->SetActive(true);
    if (platform::ui::RectTransform* content = _content.Get()) {
        // Brings a move still running to its end first, so that two tweens never pull the content
        // at once when tabs are switched quickly.
        tween::Complete(content->transform());
        tween::DOLocalMove(content->transform(), _initPositionContent + platform::engine::Vector3{0.0f, kLift, 0.0f},
                           kLiftSeconds);
    }
    if (ContentList* list = TargetList.Get()) list->Show();
}

void LeaderboardTab::Deactive() {
    if (platform::engine::SceneObject* over = _over.Get()) over->SetActive(false);
    if (platform::ui::RectTransform* content = _content.Get()) {
        tween::Complete(content->transform());
        tween::DOLocalMove(content->transform(), _initPositionContent, kDropSeconds);
    }
    if (ContentList* list = TargetList.Get()) list->Hide();
}

void LeaderboardTab::Toggle(ELeaderboardTab type) { gameObject().SetActive(type == Type); }

// Drops the callbacks that capture this object. OnDestroy leads here as well as the disposal
// interface, so it can run more than once.
void LeaderboardTab::Dispose() {
    _localized.Reset();
    _sound.Reset();
    _click.Reset();
}

void LeaderboardTab::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Type", Type);
    fields.Field("TargetList", TargetList);
    fields.Field("_button", _button);
    fields.Field("_label", _label);
    fields.Field("_over", _over);
    fields.Field("_content", _content);
}

}  // namespace ui
