#pragma once
// A developer arrow that steps the profile's current level one forward or
// back (wrapping at both ends of the main line) and, held, repeats the step
// at a rising rate (HoldRepeat). Shown only while developer mode is on as
// last announced, and only while its direction has somewhere to go.
//
// Protocol: the engine delivers pointer down, up, exit, click and deselect;
// a tap is down, up, click (the click steps once because the arrow is no
// longer held). Each step writes the level, fires LevelSettingsUpdatedSignal
// and refreshes the play button. A press while developer mode is off hides
// the arrow and changes no level. EnablePlayButtonSignal hides the arrow
// (false) or re-evaluates it (true).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "ui/menu/buttons/HoldRepeat.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace app {
class GameManager;
}
namespace devtools {
class DevModeManager;
}
namespace level {
class LevelCompletedManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
}
namespace save {
class ISaveManager;
}

namespace ui {

class UIPlayButton;

class UILevelSwitchButton : public platform::engine::Behaviour,
                            public platform::ui::IPointerDownHandler,
                            public platform::ui::IPointerUpHandler,
                            public platform::ui::IPointerClickHandler {
public:
    static constexpr std::string_view ClassName = "UILevelSwitchButton";
    UILevelSwitchButton() = default;
    UILevelSwitchButton(const UILevelSwitchButton&) = delete;
    UILevelSwitchButton& operator=(const UILevelSwitchButton&) = delete;

    enum class eMode : std::int32_t { Forward = 0, Backward = 1 };

    void Construct(save::ISaveManager* saveManager, app::GameManager* gameManager, platform::signals::SignalBus& signalBus,
                   level::LevelCompletedManager* levelCompletedManager, devtools::DevModeManager* devModeManager);

    void OnPointerDown(const platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(const platform::ui::PointerEventData& eventData) override;
    void OnPointerExit(const platform::ui::PointerEventData& eventData);
    void OnDeselect(const platform::ui::PointerEventData& eventData);
    void OnPointerClick(const platform::ui::PointerEventData& eventData) override;

    void OnButtonClick();
    void OnLevelSettingsUpdated(int level);
    void ToggleButton(bool flag);
    void OnDevModeChanged(bool flag);

    eMode Mode = eMode::Forward;
    const HoldRepeat& Hold() const { return _hold; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Release();
    int CurrentLevel() const;
    int MaxLevel() const;

    platform::engine::ObjectRef<UIPlayButton> PlayButton;
    platform::engine::ObjectRef<platform::ui::Button> Button;
    bool _isDev = false;
    HoldRepeat _hold;

    save::ISaveManager* _saveManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    level::LevelCompletedManager* _levelCompletedManager = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
