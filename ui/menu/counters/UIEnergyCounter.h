#pragma once
// The lives counter: "count/maximum" while lives are not infinite, the
// infinity image while they are, and a countdown: to the next life
// ("ui.energy.timer" with "m:ss") while not full, or the rest of the
// infinite lives ("h:mm:ss", "m:ss", or whole days past 24 hours).
//
// Protocol: the container injects it (Construct), which refreshes the count
// and subscribes to the lives changes; every frame refreshes the countdown.
// A text is written only when what it shows changes, and an object is
// switched only when its state changes, so a frame within the same second
// allocates nothing. Destruction releases the subscription. An effect
// target (IUIDisplayEffectProvider) whose arrival hook does nothing.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/UITabButtons.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class IEnergyManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class UIEnergyCounter : public platform::engine::Behaviour, public IUIDisplayEffectProvider {
public:
    static constexpr std::string_view ClassName = "UIEnergyCounter";

    void Construct(platform::signals::SignalBus& signalBus, meta::IEnergyManager& energyManager,
                   core::ILocalizationSystem* localizationSystem);

    // The count, its visibility and the timer's (on waking and each lives change).
    void UpdateCount();
    // The countdown of one frame.
    void UpdateTimer();

    // The infinite lives' rest: days past 24 whole hours, else "m:ss" under
    // an hour, else "h:mm:ss".
    static std::string InfinityText(const core::ILocalizationSystem* localizationSystem, std::int64_t seconds);
    // The time to the next life: "ui.energy.timer" with "m:ss" (hours dropped).
    static std::string RestoreText(const core::ILocalizationSystem* localizationSystem, std::int64_t seconds);

    platform::engine::Vector3 GetPosition() override;
    void DropEffect() override {}

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override { UpdateTimer(); }
    void OnDestroy() override;

private:
    enum class Shown { None, Restore, Infinity };

    platform::engine::ObjectRef<platform::ui::Text> _count;
    platform::engine::ObjectRef<platform::ui::Text> _timer;
    platform::engine::ObjectRef<platform::ui::Image> _infinity;
    platform::engine::ObjectRef<platform::engine::SceneObject> _timerBackground;
    meta::IEnergyManager* _energyManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    platform::signals::SubscriptionToken _energyChanged;
    // What the texts show now.
    std::int32_t _shownCount = -1;
    std::int32_t _shownMaximum = -1;
    Shown _shownTimer = Shown::None;
    std::int64_t _shownSeconds = -1;
};

}  // namespace ui
