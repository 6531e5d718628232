#pragma once
// One sub-tab button of the clans page. Active shows its highlight, lowers
// its moving part by 10 units and shows its list (TargetList); Deactive
// takes them back and hides the list. Toggle shows the button exactly when
// its Type is in the mask. A click makes its sub-tab current through the
// controller, also when it already is (its list shows and refreshes again).
//
// Protocol: the page's installer injects it; the controller, taken lazily,
// calls Toggle, Active and Deactive. Destroyed, it lets go of its clicks and
// its subscription.

#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/clanstab/EClanTab.h"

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

class ClansTabsController;
class ContentList;

class ClansTab : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "ClansTab";
    static constexpr float kDrop = 10.0f;
    static constexpr float kDropSeconds = 0.2f;
    static constexpr float kBackSeconds = 0.1f;

    void Construct(platform::signals::SignalBus& signalBus, platform::di::Lazy<ClansTabsController> controller,
                   core::ILocalizationSystem* localizationSystem);

    void Toggle(EClanTab mask);
    void Active();
    void Deactive();
    void OnButtonClick();
    void Localize();

    platform::ui::Button* GetButton() const { return _button.Get(); }
    bool IsHighlighted() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // Designer values.
    EClanTab Type = EClanTab::Teams;
    platform::engine::ObjectRef<ContentList> TargetList;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Button> _button;
    platform::engine::ObjectRef<platform::ui::Text> _label;
    platform::engine::ObjectRef<platform::engine::SceneObject> _highlight;
    platform::engine::ObjectRef<platform::ui::RectTransform> _content;

    platform::engine::Vector3 _initPositionContent;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::di::Lazy<ClansTabsController> _controller;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    platform::engine::CallbackToken _sound;
    platform::engine::CallbackToken _click;
    platform::signals::SubscriptionToken _localized;
};

}  // namespace ui
