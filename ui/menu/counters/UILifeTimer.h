#pragma once
// A plain countdown text with a "full" text in its place once the time is
// up: SetTimer with the seconds left shows the countdown ("hh:mm:ss", or
// "mm:ss" under an hour), with none left the full text.
//
// Protocol: the container injects it (Construct): the countdown shows, the
// full text hides, and it follows the language changes (nothing to redo:
// the texts are numbers); destruction releases that subscription. Whoever
// owns the countdown calls SetTimer.

#include "platform/di/Installer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>
#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}

namespace ui {

class UILifeTimer : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UILifeTimer";

    void Construct(core::ILocalizationSystem* localizationSystem, platform::signals::SignalBus& signalBus);

    void SetTimer(double time);
    // Whole seconds, every number with at least two digits.
    static std::string TimeToString(double time);
    void SwapText();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _timer;
    platform::engine::ObjectRef<platform::ui::Text> _full;
    core::ILocalizationSystem* _localizationSystem = nullptr;  // held, not used
    platform::signals::SubscriptionToken _localizationChanged;
};

// UILifeTimer with its interfaces, one instance made at once on an object of
// its own (no scene object names it; no shipped scene lists the installer).
class UILifeTimerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
