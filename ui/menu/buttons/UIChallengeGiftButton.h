#pragma once
// Takes the challenge button's place once the challenge points reach the
// gift's (after the main line is done). A press only plays the click sound.
//
// Protocol: injected by the menu scene's container (Construct: clicks,
// subscriptions, caption, then Initialize); a progress reset and a save
// reload run Initialize again.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string_view>
#include <vector>

namespace app {
class GameManager;
}
namespace core {
class ILocalizationSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class MenuWindowManager;

class UIChallengeGiftButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIChallengeGiftButton";
    UIChallengeGiftButton() = default;
    UIChallengeGiftButton(const UIChallengeGiftButton&) = delete;
    UIChallengeGiftButton& operator=(const UIChallengeGiftButton&) = delete;

    void Construct(core::ILocalizationSystem* localizationSystem, app::GameManager* gameManager,
                   MenuWindowManager* menuWindowManager, platform::signals::SignalBus& signalBus,
                   save::ISaveManager* saveManager);

    void Initialize();
    void OnLocalize();
    void OnChallengeGiftButton() {}

    platform::ui::Button* Button() const { return _button.Get(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Button> _button;
    platform::engine::ObjectRef<platform::ui::Text> _buttonText;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    app::GameManager* _gameManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    std::vector<platform::engine::CallbackToken> _clicks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
