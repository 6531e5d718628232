#pragma once
// One clan's row of the leaderboard page's clans board: its place, name and
// score; the player's own clan is tinted green. A click on the row is
// raised as onPointerClicked (the board decides whether the floating clan
// info button opens there); the row's two anchors are where that button
// opens above or below it.
//
// Protocol: the pool spawns a row with an entry and its row number
// (Reinitialize, also used by the fill routine to refill it in place) and
// returns it (Despawned).

#include "online/backend/records/LeaderBoardGroupDescription.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/ui/events/IPointerClickHandler.h"

#include <cstdint>
#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace online {
class BackendManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class LeaderboardTeamButton;

class LeaderboardTeamItem : public platform::engine::Behaviour,
                            public platform::di::IDisposable,
                            public platform::ui::IPointerClickHandler {
public:
    static constexpr std::string_view ClassName = "LeaderboardTeamItem";
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;

    class Pool : public platform::di::ComponentMemoryPool<LeaderboardTeamItem, online::LeaderBoardGroupEntry, std::int32_t> {
    protected:
        void OnDespawned(LeaderboardTeamItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(platform::signals::SignalBus& signalBus, core::ILocalizationSystem* localizationSystem,
                   online::BackendManager* backendManager, LeaderboardTeamButton* button);

    void Reinitialize(const online::LeaderBoardGroupEntry& description, std::int32_t number);
    void Despawned();
    void Dispose() override;

    void OnPointerClick(const platform::ui::PointerEventData& eventData) override;
    platform::engine::CallbackList<LeaderboardTeamItem*>& onPointerClicked() { return _onPointerClicked; }

    // Opens the page's clan info button at this row: below it for (0, -1), above it otherwise.
    void OpenButton(platform::engine::Vector2 direction);
    void ChangeBackColor(const platform::engine::Color& color);

    platform::ui::RectTransform* ItemRect() const { return _itemRect; }
    const online::LeaderBoardGroupEntry& Description() const { return _description; }
    std::int32_t Number() const { return _rowNumber; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void Localize();

    platform::engine::ObjectRef<platform::ui::Text> _number;
    platform::engine::ObjectRef<platform::ui::Text> _name;
    platform::engine::ObjectRef<platform::ui::Text> _levelLabel;
    platform::engine::ObjectRef<platform::ui::Text> _level;
    platform::engine::ObjectRef<platform::ui::Image> _back;
    platform::engine::ObjectRef<platform::ui::RectTransform> _buttonPositionUp;
    platform::engine::ObjectRef<platform::ui::RectTransform> _buttonPositionDown;

    platform::ui::RectTransform* _itemRect = nullptr;
    LeaderboardTeamButton* _button = nullptr;
    online::LeaderBoardGroupEntry _description;
    std::int32_t _rowNumber = 0;
    platform::engine::CallbackList<LeaderboardTeamItem*> _onPointerClicked;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    online::BackendManager* _backendManager = nullptr;
    platform::signals::SubscriptionToken _localized;
    bool _subscribed = false;
};

}  // namespace ui
