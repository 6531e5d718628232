#pragma once
// One list tab of the leaderboard page: its button switches to its board
// (TargetList); when active it shows its selected picture, lifts its
// moving part by 10 units and shows the board, when not it drops back and
// hides the board.
//
// Protocol: registers with the page's tabs controller when constructed;
// the controller calls Active and Deactive. A click closes the floating
// clan info button, and switches only when the tab is not current.

#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/leaderboard/ELeaderboardTab.h"

#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class ContentList;
class LeaderboardTabsController;
class LeaderboardTeamButton;

class LeaderboardTab : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "LeaderboardTab";
    static constexpr float kLift = 10.0f;
    static constexpr float kLiftSeconds = 0.2f;
    static constexpr float kDropSeconds = 0.1f;

    void Construct(platform::signals::SignalBus& signalBus, LeaderboardTabsController& tabsController,
                   core::ILocalizationSystem* localizationSystem, LeaderboardTeamButton* leaderboardTeamButton);

    void Localize();
    void OnButtonClick();
    void Active();
    void Deactive();
    void Toggle(ELeaderboardTab type);
    void Dispose() override;

    ContentList* GetTargetList() const { return TargetList.Get(); }
    platform::ui::Button* GetButton() const { return _button.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // Designer values.
    ELeaderboardTab Type = ELeaderboardTab::Users;
    platform::engine::ObjectRef<ContentList> TargetList;

protected:
    void OnDestroy() override { Dispose(); }

private:
    platform::engine::ObjectRef<platform::ui::Button> _button;
    platform::engine::ObjectRef<platform::ui::Text> _label;
    platform::engine::ObjectRef<platform::engine::SceneObject> _over;
    platform::engine::ObjectRef<platform::ui::RectTransform> _content;

    platform::engine::Vector3 _initPositionContent;
    platform::signals::SignalBus* _signalBus = nullptr;
    LeaderboardTabsController* _tabsController = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    LeaderboardTeamButton* _leaderboardTeamButton = nullptr;
    platform::engine::CallbackToken _sound;
    platform::engine::CallbackToken _click;
    platform::signals::SubscriptionToken _localized;
};

}  // namespace ui
