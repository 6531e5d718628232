#pragma once
// A running time label: at creation it takes the first text label among its
// children and shows 10:53:16; every frame it shows the real time since the
// app started. The text is "h:" (when there are hours), then minutes and
// seconds with two digits each: 65 s read 01:05, 3725 s read 1:02:05.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <string_view>

namespace platform::ui {
class Text;
}

namespace ui {

class UITimePanel : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UITimePanel";

    static std::string TimeText(double seconds);
    void SetTime(int hours, int minutes, int seconds);
    void SetTime(double seconds);
    void SetTime(int minutes, int seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _text;
    long long _shownSeconds = -1;
};

}  // namespace ui
