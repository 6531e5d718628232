#pragma once
// The level-number panel of the level HUD ("UI2022/UI/service_panel" of the
// level canvas). At injection it writes the number of the level being
// played, by the profile's level type, and hides the text when that number
// is not above 0; the number stays for the level. Initialize records its
// slide positions (hidden: one panel height down); the HUD canvas and the
// pause window slide it with SetVisibility.
//
// Numbers: Current, the profile's current level + 1; Previous, the level
// played (the one before the current level, as the level records load it;
// at least 1); Random, -1 (hidden); Strike5 and Halloween, the event level
// being played (+ 1) of the first active event of that kind, 2 when there is
// none; any other type, 1.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/panels/HudPanelSlide.h"

namespace platform::ui {
class Text;
}
namespace save {
class ISaveManager;
}
namespace meta {
class IEventManager;
enum class EEventType : int;
}  // namespace meta

namespace ui {

class ServicePanel : public platform::engine::Behaviour,
                     public platform::di::IInitializable,
                     public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Construct(save::ISaveManager* saveManager, meta::IEventManager* eventManager);
    void Initialize() override;
    void Dispose() override {}

    int GetCurrentLevelNumber() const;
    void SetVisibility(bool visible, bool animated);
    bool IsVisible() const { return _slide.IsVisible(); }
    platform::ui::Text* LevelText() const { return _levelText.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _levelText;
    float _visibilityChangeDuration = 1.0f;
    platform::tween::Ease _visibilityChangeEase = platform::tween::Ease::Linear;
    int EventLevelNumber(meta::EEventType type) const;

    save::ISaveManager* _saveManager = nullptr;
    meta::IEventManager* _eventManager = nullptr;
    HudPanelSlide _slide;
};

}  // namespace ui
