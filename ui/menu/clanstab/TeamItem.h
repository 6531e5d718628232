#pragma once
// One clan of the clans page's clan list or search results: name, member
// count and a button whose label says what the player may do (enter, see
// the own clan, wait for a request, or nothing when the clan banned him);
// the button opens the clan info window. Names are other players' text and
// shown literally.
//
// Protocol: spawned by its pool with a clan (Reinitialize, also used to
// refill an entry in place), returned with Despawned. While out of the pool
// it follows WaitingTeamUpdatedSignal and TeamUpdatedSignal, once however
// often it is reused.

#include "online/backend/records/TeamDescription.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace online {
class ClansManager;
class ProfileManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace ui {

class MenuWindowManager;

class TeamItem : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "TeamItem";
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;

    class Pool : public platform::di::ComponentMemoryPool<TeamItem, online::TeamDescription> {
    protected:
        void OnDespawned(TeamItem* item) override {
            item->Despawned();
            ComponentMemoryPool::OnDespawned(item);
        }
    };
    // The search results' own entries, under the search list.
    class SearchPool : public Pool {};

    void Construct(online::ClansManager* clansManager, platform::signals::SignalBus& signalBus,
                   core::ILocalizationSystem* localizationSystem, MenuWindowManager* menuWindowManager,
                   online::ProfileManager* profileManager);

    void Reinitialize(const online::TeamDescription& team);
    const online::TeamDescription& GetTeamInfo() const { return _currentTeam; }
    void UpdateButtonLabel();
    void Despawned();
    void Dispose() override;

    platform::ui::Button* GetButton() const { return _button.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnButtonClick();

    platform::engine::ObjectRef<platform::ui::Text> _name;
    platform::engine::ObjectRef<platform::ui::Text> _count;
    platform::engine::ObjectRef<platform::ui::Text> _enter;
    platform::engine::ObjectRef<platform::ui::Button> _button;

    online::ClansManager* _clansManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    online::ProfileManager* _profileManager = nullptr;
    online::TeamDescription _currentTeam;
    platform::engine::CallbackToken _click;
    platform::signals::SubscriptionToken _waiting;
    platform::signals::SubscriptionToken _team;
    bool _subscribed = false;
};

}  // namespace ui
