#pragma once
// One member of the own clan's list on the clans page: place, name, level,
// medals and help count, tinted green for the player. Its info button opens
// the page's member info bubble at the entry (the owner looking at another
// member gets the actions), closes it when it is open there, and moves it
// here from another entry.
//
// Protocol: spawned by its pool with the member and his place (Reinitialize:
// the entry goes first among its siblings), returned with Despawned. The
// bubble is taken from the clans page registered with the tabs manager on
// every spawn. Names are other players' text and shown literally.

#include "online/backend/records/UserDescription.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace online {
class ClansManager;
class ProfileManager;
}  // namespace online
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class MenuWindowManager;
class TabsManager;
class UserItemInfoBubble;

class UserItem : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "UserItem";
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;

    class Pool : public platform::di::ComponentMemoryPool<UserItem, online::UserDescription, std::int32_t> {
    protected:
        void OnDespawned(UserItem* item) override {
            item->Despawned();
            ComponentMemoryPool::OnDespawned(item);
        }
    };

    void Construct(online::ClansManager* clansManager, platform::signals::SignalBus& signalBus,
                   online::ProfileManager* profileManager, core::ILocalizationSystem* localizationSystem,
                   MenuWindowManager* menuWindowManager, TabsManager* tabsManager);

    void Reinitialize(const online::UserDescription& member, std::int32_t number);
    void Despawned();
    void Localize();
    void OnInfoButton();
    void Dispose() override;

    const online::UserDescription& Description() const { return _description; }
    platform::ui::Button* InfoButton() const { return _infoButton.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    const std::string& MyId() const;

    platform::engine::ObjectRef<platform::ui::Text> _name;
    platform::engine::ObjectRef<platform::ui::Text> _number;
    platform::engine::ObjectRef<platform::ui::Text> _levelLabel;
    platform::engine::ObjectRef<platform::ui::Text> _level;
    platform::engine::ObjectRef<platform::ui::Text> _helpCount;
    platform::engine::ObjectRef<platform::ui::Text> _medalCount;
    platform::engine::ObjectRef<platform::engine::SceneObject> _medal;
    bool _isVisibleMedalCount = true;
    platform::engine::ObjectRef<platform::ui::Image> _background;
    platform::engine::ObjectRef<platform::ui::Button> _infoButton;
    platform::engine::ObjectRef<platform::ui::RectTransform> _infoBubblePosition;

    online::ClansManager* _clansManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    online::ProfileManager* _profileManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    TabsManager* _tabsManager = nullptr;
    online::UserDescription _description;
    UserItemInfoBubble* _infoBubble = nullptr;
    platform::engine::CallbackToken _info;
    platform::engine::CallbackToken _sound;
    platform::signals::SubscriptionToken _localized;
    bool _subscribed = false;
};

}  // namespace ui
