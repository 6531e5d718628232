#pragma once
// The developer frame-rate overlay of the level HUD: three labels with the
// frame rate (lowest/current/highest), the frame time (current/average) and
// the memory in use, each value coloured by fixed thresholds.
//
// Protocol: the level container injects it (Construct: listens to the
// profiler's onProfilerUpdated, hides its own object, subscribes to
// DevModeChangedSignal where declared). Developer mode shows and hides it;
// the developer 'hide UI' command (DevHideUISignal, where declared) calls
// OnDevHideUI. Each measurement
// rewrites the labels while the object is active; a hidden counter keeps
// the texts of its last refresh. Destruction ends both subscriptions.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>

namespace devtools {
class ProfilerManager;
struct DevModeChangedSignal;
}  // namespace devtools
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}

namespace ui {

class UIFpsCounter : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus, devtools::ProfilerManager* profilerManager);

    void OnDevModeChanged(const devtools::DevModeChangedSignal& signal);
    void OnDevHideUI(bool hide);
    void OnProfilerUpdated();
    // Colours as six hexadecimal digits.
    const std::string& GetFpsColor(int fps) const;
    const std::string& GetTimeColor(float milliseconds) const;

    platform::ui::Text* FpsText() const { return _fpsText.Get(); }
    platform::ui::Text* TimeText() const { return _timeText.Get(); }
    platform::ui::Text* MemoryText() const { return _memoryText.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _fpsText;
    platform::engine::ObjectRef<platform::ui::Text> _timeText;
    platform::engine::ObjectRef<platform::ui::Text> _memoryText;
    platform::signals::SignalBus* _signalBus = nullptr;
    devtools::ProfilerManager* _profilerManager = nullptr;
    std::string _redColor = "f0143d";
    std::string _yellowColor = "f0e814";
    std::string _greenColor = "14f05c";

    platform::engine::CallbackToken _profilerToken;
    platform::signals::SubscriptionToken _devModeToken;
    platform::signals::SubscriptionToken _devHideUIToken;
};

}  // namespace ui
