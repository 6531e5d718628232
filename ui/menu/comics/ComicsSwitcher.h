#pragma once
// Plays a comic strip: its panels (ComicsFrame) in order over music, with
// fades of a full-screen sprite between them and a two-tap skip (the first
// tap shows the skip text, a later one skips).
//
// Protocol: the container injects it (Construct): the full-screen button is
// hooked and the skip text emptied and made transparent. It is idle until
// StartComics, which starts the show once. The show ends by fading the music
// out and changing the game state: the very first time (the profile's
// first-event flag not yet set) to LevelLoading, with the first-interaction
// event and a save at the end of the frame; afterwards to Menu. Destroyed
// before that, it stops the show and drops the pending music fade with its
// state change, and removes the button's listeners.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Tween.h"
#include "save/enums/GameState.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class GameManager;
}
namespace core {
class ILocalizationSystem;
}
namespace platform::audio {
class AudioSource;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class ComicsFrame;

class ComicsSwitcher : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "ComicsSwitcher";

    void Construct(app::GameManager* gameManager, save::ISaveManager* saveManager,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup, core::ILocalizationSystem* localizationSystem);

    void StartComics();
    void OnNext();

    bool IsComicsStarted() const { return _isComicsStarted; }
    bool IsShowing() const { return !_showCoroutine.IsEmpty(); }
    bool SkipFlag() const { return _skipFlag; }
    // The state change, GameManager's by default (a seam for the switcher's tests).
    std::function<void(save::GameState)> changeStateTo;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::routines::Routine Show();
    void OnMusicFadedOut();
    void ChangeState(save::GameState state);

    std::vector<platform::engine::ObjectRef<ComicsFrame>> Comics;
    platform::engine::ObjectRef<platform::audio::AudioSource> Music;
    platform::engine::ObjectRef<platform::ui::Image> _fade;
    platform::engine::ObjectRef<platform::ui::Button> _nextButton;
    platform::engine::ObjectRef<platform::ui::Text> SkipText;
    float FadeTime = 0.6f;
    std::string _skipTextLocalizationKey = "ui.common.skip";

    bool _isComicsStarted = false;
    bool _skipFlag = false;
    platform::routines::RoutineHandle _showCoroutine;
    platform::tween::Tween _musicFadeOut;

    app::GameManager* _gameManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    platform::engine::CallbackToken _nextClick;
};

// Starts the switcher it names when its scene starts (the first frame).
class ComicsSceneStart : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "ComicsSceneStart";
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;

private:
    platform::engine::ObjectRef<ComicsSwitcher> _switcher;
};

}  // namespace ui
