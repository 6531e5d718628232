#pragma once
// The world/country switch of the leaderboard page: two buttons, the chosen
// scope's showing ActiveSprite and the other's UnactiveSprite. The country
// button is labelled with the player's country where the language has a
// text for it ("country.XX"), else generically.
//
// Protocol: a press closes the floating clan info button; choosing the
// other scope sets it on the leaderboard service (whose
// LeaderboardUpdatedSignal reloads the boards) and swaps the pictures;
// choosing the current one does nothing more.

#include "online/community/LeaderboardManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>
#include <string_view>
#include <vector>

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

namespace ui {

class ILeaderboardServices;
class LeaderboardTeamButton;

class LeaderboardTypeController : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "LeaderboardTypeController";
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;

    void Construct(platform::signals::SignalBus& signalBus, ILeaderboardServices* leaderboardManager,
                   core::ILocalizationSystem* localizationSystem, LeaderboardTeamButton* leaderboardTeamButton);

    void Localize();
    void UpdateState();
    void OnWorldClick();
    void OnCountryClick();
    void SetType(online::ELeaderboardType type);
    void Dispose() override;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // Designer values.
    platform::engine::ObjectRef<platform::ui::Button> World;
    platform::engine::ObjectRef<platform::ui::Button> Country;
    platform::engine::ObjectRef<platform::ui::Text> WorldText;
    platform::engine::ObjectRef<platform::ui::Text> CountryText;
    std::string ActiveSprite;
    std::string UnactiveSprite;

protected:
    void Awake() override { UpdateState(); }
    void OnDestroy() override { Dispose(); }

private:
    ILeaderboardServices* _leaderboardManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    LeaderboardTeamButton* _leaderboardTeamButton = nullptr;
    platform::engine::CallbackToken _worldClick;
    platform::engine::CallbackToken _countryClick;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
