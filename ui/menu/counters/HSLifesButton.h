#pragma once
// The home screen's lives counter: with infinite lives only the countdown of
// the infinite period; otherwise the count, and either the full label or the
// countdown to the next life with the add icon. Refreshed at creation, on
// every lives change and once per frame; a text is rebuilt only when what it
// shows changes (the frame's refresh allocates nothing otherwise). A landing
// place of flying lives; a tap opens the life storage on the menu manager.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/HomeScreenButton.h"
#include "ui/menu/counters/FlyInTarget.h"

#include <cstdint>
#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class IEnergyManager;
}
namespace platform::ui {
class Image;
}

namespace ui {

class HSLifesButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSLifesButton";
    using InjectBase = HomeScreenButton;
    void Construct(meta::IEnergyManager* energyManager, core::ILocalizationSystem* localizationSystem);

    void UpdateState();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;
    void Update() override;

private:
    void ShowTimer(std::int64_t seconds);

    platform::engine::ObjectRef<platform::ui::Text> _lifesValue;
    platform::engine::ObjectRef<platform::ui::Text> _lifesTimer;
    platform::engine::ObjectRef<platform::ui::Image> _lifesAddIcon;
    platform::engine::ObjectRef<platform::ui::Text> _lifesFull;
    meta::IEnergyManager* _energyManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    FlyInTarget _flyIn{fx::UIDisplayElementType::LifeCounter};
    platform::signals::SubscriptionToken _energyChanged;
    // What the texts show now; -1 before the first refresh.
    std::int64_t _shownCount = -1;
    std::int64_t _shownSeconds = -1;
};

}  // namespace ui
