#pragma once
// The home screen's play button: the next main-line level's number, or,
// once the main line is done (current level at MaxLevel), the challenge
// points towards the next gift. A tap checks for a forced update, makes sure
// the level's pack is on the device, points the profile at the level and
// opens the briefing (or, in the challenge state, the gift or a chosen
// challenge level, first time through the introduction).
//
// Protocol: a HomeScreenButton; the creation hook refreshes the state, hears
// LevelSettingsUpdatedSignal and registers the fly-in target Play. One tap
// starts at most one level-settings request: taps while it is pending are
// dropped (each would open the briefing again); a rejected request opens
// nothing. A chosen challenge level stays in the profile until it is won.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/HomeScreenButton.h"
#include "ui/menu/buttons/LevelStartRoad.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace app {
class UpdateManager;
}
namespace core {
struct GameVersion;
}
namespace fx {
struct UIDisplayEffectParams;
}
namespace level {
class LevelSettingsManager;
}
namespace online {
class IFreeSpaceManager;
class INetworkManager;
class PackManager;
}  // namespace online

namespace ui {

class HSPlayButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSPlayButton";

    enum class ButtonState : std::int32_t { Default = 0, Challenge = 1 };

    struct StateSettings {
        ButtonState State = ButtonState::Default;
        platform::engine::ObjectRef<platform::engine::SceneObject> Transform;
        bool IsValid() const { return Transform.Get() != nullptr; }
    };

    // What the challenge choice reads of the level group's settings.
    struct ChallengeRange {
        int StartLevel = 0;
        int NextLevelOffset = 0;
        int NextLevelSkip = 0;
        int MinLevel = 0;
        int Top = 0;  // MaxLevel - MaxLevelOffset, excluded
        const std::vector<int>* ChallengeLevelTime = nullptr;
        const std::vector<int>* TutorialLevels = nullptr;
    };

    using InjectBase = HomeScreenButton;
    void Construct(app::UpdateManager* updateManager, online::PackManager* packManager,
                   online::INetworkManager* networkManager, online::IFreeSpaceManager* freeSpaceManager,
                   const core::GameVersion* gameVersion, level::LevelSettingsManager* levelSettingsManager);

    void UpdateState();
    int CountNotifications() const override;
    bool IsStateSettingsValid() const;

    // The level of challenge `serialNumber`; an error line when no candidate
    // of the range is acceptable (then the first one is taken).
    static int ChooseChallengeLevel(const ChallengeRange& range, int serialNumber);
    void SelectChallengeLevel(int& level, int serialNumber);

    ButtonState CurrentState() const { return _currentState; }
    int CurrentLevel() const { return _currentLevel; }
    bool IsRequestPending() const { return _road.IsPending(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    // What a press of the play button does (the autoplay bot calls it too).
    void OnPlayClick();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;
    void OnWindowHide(const WindowHideSignal& signal) override;

private:
    void OnChallengeClick();
    void OpenBriefing(bool challenge);
    // Load answer of a pack check: the dialogs or the loading window.
    void OnPackMissing(int level, LevelPackType packType);

    platform::engine::ObjectRef<platform::ui::Text> _levelNumber;
    platform::engine::ObjectRef<platform::ui::Text> _challengeNumber;
    std::vector<StateSettings> _stateSettings;
    ButtonState _currentState = ButtonState::Default;
    app::UpdateManager* _updateManager = nullptr;
    online::PackManager* _packManager = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    online::IFreeSpaceManager* _freeSpaceManager = nullptr;
    const core::GameVersion* _gameVersion = nullptr;
    int _currentLevel = 0;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;

    LevelStartRoad _road;
    // Cleared on destruction: the challenge introduction's ok opens nothing then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::shared_ptr<fx::UIDisplayEffectParams> _effectParams;
    platform::signals::SubscriptionToken _levelSettingsUpdated;
};

}  // namespace ui
