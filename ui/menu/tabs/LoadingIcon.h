#pragma once
// The loading indicator of a tab page: fades its graphic in (Activate) and
// out (Deactivate) in 0.1 s. It starts hidden. Each call first finishes the
// fade that runs, at once and without its end, so a fade-out cut short by
// Activate never hides the icon just shown.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string_view>

namespace platform::ui {
class Graphic;
}

namespace ui {

class LoadingIcon : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "LoadingIcon";
    static constexpr float kFadeSeconds = 0.1f;

    void Construct();

    void Activate();
    void Deactivate();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Graphic> _graphic;
    bool _disposed = false;
};

}  // namespace ui
