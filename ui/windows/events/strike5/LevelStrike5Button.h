#pragma once
// A level button of the five-streak map: one picture per state, clickable
// only as the current level. A click makes sure the streak pack is on the
// device, records the level to play in the profile (saved at once) and
// opens the level briefing headed by the place in the streak (1 to 5).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstdint>
#include <string_view>

namespace online {
class IFreeSpaceManager;
class INetworkManager;
class PackManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace ui {

class MenuWindowManager;
class UIButton2022;
class WindowManager;

class LevelStrike5Button : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "LevelStrike5Button";
    enum class ButtonState : std::int32_t { Disabled = 0, Enabled = 1, Done = 2, Current = 3 };

    void Construct(platform::signals::SignalBus& signalBus, WindowManager* windowManager,
                   MenuWindowManager* menuWindowManager, online::PackManager* packCollector,
                   online::INetworkManager* networkManager, online::IFreeSpaceManager* freeSpaceManager,
                   save::ISaveManager* saveManager);

    void SetLevel(int levelGlobal, int strikeLevelIndex, ButtonState state);
    void UpdateState(ButtonState state);
    ButtonState State() const { return _currentState; }
    bool Interactable() const;
    void Interactable(bool value);
    void OnButtonClick();
    int LevelGlobal() const { return _levelGlobal; }
    int StrikeLevelIndex() const { return _strikeLevelIndex; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDestroy() override { _click = {}; }

private:
    platform::engine::ObjectRef<platform::engine::SceneObject> _disabled;
    platform::engine::ObjectRef<platform::engine::SceneObject> _enabled;
    platform::engine::ObjectRef<platform::engine::SceneObject> _done;
    platform::engine::ObjectRef<platform::engine::SceneObject> _current;
    platform::engine::ObjectRef<UIButton2022> _button;
    ButtonState _currentState = ButtonState::Disabled;
    int _levelGlobal = 0;
    int _strikeLevelIndex = 0;

    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    online::PackManager* _packCollector = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    online::IFreeSpaceManager* _freeSpaceManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    platform::engine::CallbackToken _click;
};

}  // namespace ui
