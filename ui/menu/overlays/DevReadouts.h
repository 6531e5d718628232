#pragma once
// Developer read-outs over the menu and the level: the difficulty assist of
// the level being played, whether the boost was used on the levels before the
// profile's current one, and the level's progress when the game pauses.
//
// Protocol: each is injected (Construct) by the container of its scene; it is
// shown exactly while developer mode is on (DevModeManager's flag at
// construction, then DevModeChangedSignal where declared) and writes its
// `_text` label on its own signals, hidden or not. Destruction ends every
// subscription. A missing service leaves the label as it is.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {
class IGameStateSource;
}
namespace devtools {
class DevModeManager;
}
namespace level {
class DifficultyManager;
class LevelSettingsManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}
namespace save {
class ISaveManager;
}

namespace ui {

// What the three read-outs share: the label and the developer-mode switch.
class UIDevReadout : public platform::engine::Behaviour {
public:
    UIDevReadout() = default;
    UIDevReadout(const UIDevReadout&) = delete;
    UIDevReadout& operator=(const UIDevReadout&) = delete;
    platform::ui::Text* Label() const { return _text.Get(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void FollowDevMode(platform::signals::SignalBus& signalBus, const devtools::DevModeManager* devModeManager);
    void Write(std::string text);
    void OnDestroy() override { _subscriptions.clear(); }

    std::vector<platform::signals::SubscriptionToken> _subscriptions;

private:
    platform::engine::ObjectRef<platform::ui::Text> _text;
};

// Level scene: the assist step, the assisted level time, the resource assist,
// the challenge time and the boosts of the levels before, once the level
// timer is set up (TimeManagerInitializedSignal).
class UIDevAssistDisplay : public UIDevReadout {
public:
    static constexpr std::string_view ClassName = "UIDevAssistDisplay";
    void Construct(platform::signals::SignalBus& signalBus, devtools::DevModeManager* devModeManager,
                   level::DifficultyManager* difficultyManager, level::LevelSettingsManager* levelSettingsManager);
    void Refresh();

private:
    level::DifficultyManager* _difficultyManager = nullptr;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
};

// Menu: whether a boost was used within the level range before the
// profile's current level; at construction and on LevelSettingsUpdatedSignal.
class UIDevMenuAssistDisplay : public UIDevReadout {
public:
    static constexpr std::string_view ClassName = "UIDevMenuAssistDisplay";
    void Construct(platform::signals::SignalBus& signalBus, devtools::DevModeManager* devModeManager,
                   level::DifficultyManager* difficultyManager, save::ISaveManager* saveManager);
    void Refresh();

private:
    level::DifficultyManager* _difficultyManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
};

// Anywhere: when the game pauses during Gameplay, the progress of the level
// whose loaded scene context holds the level's analytics; cleared without one.
class UIDevProgressDisplay : public UIDevReadout {
public:
    static constexpr std::string_view ClassName = "UIDevProgressDisplay";
    void Construct(platform::signals::SignalBus& signalBus, devtools::DevModeManager* devModeManager,
                   app::IGameStateSource* gameManager);
    void Refresh();

private:
    app::IGameStateSource* _gameManager = nullptr;
};

}  // namespace ui
