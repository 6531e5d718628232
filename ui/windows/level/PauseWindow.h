#pragma once
// The level's pause screen, a window of the level scene (registered with its
// GameWindowManager). Opened by the time panel's pause button, the back key
// and the return from the background during play, and by the autoplay bot.
//
// Its middle and bottom parts wait below the screen; each show slides them
// in (and fades the top part in) while the level behind blurs and the bonus
// and level-number panels slide away; each hide reverses that and gives the
// time panel its hiding group back. The four buttons (continue, exit, music,
// sound) take taps only while the parts are fully in. Exit opens ExitWindow
// on top; this window stays open beneath it. In developer mode the cheat and
// statistics panels show once the parts are in. While it shows, the flying
// resources ("FXDroppableResources") draw in front of the interface.
//
// While a collect-item event runs in the level (the event manager has one
// and the level's event handler started it), the event panel shows the item's
// icon and "+N", N the items collected in this level so far; each show and
// each EventLevelUpdatedSignal refresh it. Otherwise the panel is hidden.

#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "ui/windows/base/BaseWindow.h"

#include <array>
#include <string_view>

namespace devtools {
class DevModeManager;
}
namespace fx {
class AudioSettings;
}
namespace meta {
class IEventLevelHandler;
class IEventManager;
}  // namespace meta
namespace platform::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class IUIIconLocator;
class UIGameCanvas;

class PauseWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "PauseWindow";

    struct AnimationSettings {
        platform::ui::RectTransform* TargetTransform = nullptr;
        platform::engine::Vector3 VisibleLocalPosition;
        platform::engine::Vector3 UnVisibleLocalPosition;
    };

    using InjectBase = BaseWindow;
    void Construct(GameWindowManager& gameWindowManager, fx::AudioSettings* audioSettings, UIGameCanvas* gameCanvas,
                   devtools::DevModeManager* devModeManager, meta::IEventManager* eventManager,
                   meta::IEventLevelHandler* eventLevelHandler, IUIIconLocator* uiIconLocator);

    void Initialize() override;
    void Dispose() override;

    void OnPlayClick() { OnCloseClick(); }
    void OnExitClick();
    void OnMusicClick();
    void OnSoundClick();
    void OnEventLevelUpdated() { UpdateEventCollectTransform(); }

    // Whether the sliding parts are in, or going in.
    bool IsLayoutVisible() const { return _isVisible; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideBegin() override;

private:
    void SetLayoutVisibility(bool visible, bool animated);
    void OnLayoutVisibility(bool visible);
    void SetButtonsInteractable(bool interactable);
    void SetDevPanelsActive(bool active);
    void ShowSwitchFaces();
    void SwapLayers();
    void UpdateEventCollectTransform();

    GameWindowManager* _gameWindowManager = nullptr;
    fx::AudioSettings* _audioSettings = nullptr;
    UIGameCanvas* _gameCanvas = nullptr;
    devtools::DevModeManager* _devModeManager = nullptr;
    meta::IEventManager* _eventManager = nullptr;
    meta::IEventLevelHandler* _eventLevelHandler = nullptr;
    IUIIconLocator* _uiIconLocator = nullptr;

    // Designer fields.
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _topLayoutCanvasGroup;
    platform::engine::ObjectRef<platform::ui::RectTransform> _midLayout;
    platform::engine::ObjectRef<platform::ui::RectTransform> _bottomLayout;
    platform::engine::ObjectRef<UIButton2022> _playButton;
    platform::engine::ObjectRef<UIButton2022> _exitButton;
    platform::engine::ObjectRef<UIButton2022> _musicButton;
    platform::engine::ObjectRef<UIButton2022> _soundButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _musicOn;
    platform::engine::ObjectRef<platform::engine::SceneObject> _musicOff;
    platform::engine::ObjectRef<platform::engine::SceneObject> _soundOn;
    platform::engine::ObjectRef<platform::engine::SceneObject> _soundOff;
    platform::engine::ObjectRef<platform::ui::RectTransform> _eventCollectTransform;
    platform::engine::ObjectRef<platform::ui::Image> _eventCollectImage;
    platform::engine::ObjectRef<platform::ui::Text> _eventCollectText;
    platform::engine::ObjectRef<platform::ui::RectTransform> _cheatPanel;
    platform::engine::ObjectRef<platform::ui::RectTransform> _devPanel;
    platform::engine::ObjectRef<platform::ui::Text> _devText;
    float _visibilityChangeDuration = 1;
    platform::tween::Ease _visibilityChangeEase = platform::tween::Ease::Linear;

    bool _isVisible = true;
    std::array<AnimationSettings, 2> _animationSettings{};
    platform::tween::Sequence _layoutSequence;
    std::vector<platform::engine::CallbackToken> _clicks;
    bool _subscribed = false;
};

}  // namespace ui
