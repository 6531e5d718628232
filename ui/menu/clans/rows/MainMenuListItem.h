#pragma once
// The pooled row of every list of the clan window and of the clan info
// window (clans, players, members, leaderboard ranks). One child object per
// kind (a MainMenuListItemState) draws that kind; the row shows exactly the
// states of its current kind.
//
// Protocol: the container injects the row when its pool makes it
// (Construct: the row's canvas group, added when the object has none, goes
// to alpha 0, and the kind becomes PlayerCommon). The pool spawns it with
// (parent, kind, rating, isPlayer): Reinitialize places it under the parent
// (local placement kept), picks the first state of the kind, shows the rating
// and the background, makes the button available and fades the row in over
// one second. A kind without a state logs "[MainMenuListItem] State {0} not
// found" and deactivates the row; it then has no current state and its
// setters do nothing. Returning the row (Despawned) makes it transparent.
// Users set the fields through the forwarding setters, replace the
// listeners of OnItemButtonClick before adding their own, and clear them
// before they return the row.

#include "core/text/EnumInfo.h"
#include "online/community/EClanRole.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace online {
struct TeamDescription;
}
namespace platform::engine {
class Transform;
}
namespace platform::ui {
class CanvasGroup;
class Image;
}  // namespace platform::ui

namespace ui {

class MainMenuListItemState;

class MainMenuListItem : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "MainMenuListItem";

    enum class ItemType : int { PlayerCommon = 0, PlayerLeaders = 1, TeamCommon = 2, TeamLeaders = 3 };

    struct ItemsInfo {
        MainMenuListItem::ItemType ItemType = MainMenuListItem::ItemType::PlayerCommon;
        platform::engine::ObjectRef<MainMenuListItemState> State;
    };

    class Pool : public platform::di::ComponentMemoryPool<MainMenuListItem, platform::engine::Transform*, ItemType,
                                                          std::int32_t, bool> {
    protected:
        void OnDespawned(MainMenuListItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct();

    void SetType(ItemType type);
    void Reinitialize(platform::engine::Transform* parent, ItemType type, std::int32_t rating, bool isPlayer);
    void Despawned();

    void SetPlayerName(const std::string& name);
    void SetPlayerRole(online::EClanRole role);
    void SetPlayerHelpCount(std::int32_t count);
    void SetPlayerCupCount(std::int32_t count);
    void SetPlayerLevel(std::int32_t level);
    void SetTeamMembersCount(std::int32_t count);
    void SetTeamScore(std::int32_t score);
    void SetTeamName(const std::string& name);
    void SetTeamDescription(const online::TeamDescription& description);
    void IsButtonAvailable(bool available);

    // The current state's click event; without a current state an event that nothing fires.
    platform::engine::CallbackList<>& OnItemButtonClick();
    // Where the current state's button is, in world space (the member bubble opens there).
    platform::engine::Vector3 ButtonPosition() const;

    ItemType Type() const { return _itemType; }
    MainMenuListItemState* CurrentState() const;
    platform::ui::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }
    // The scene data is usable: at least one kind, each with its state.
    bool IsValid() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    void StopFade();

    ItemType _itemType = ItemType::PlayerCommon;
    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    std::string _defaultBackgroundSprite;
    std::string _playerBackgroundSprite;
    std::vector<ItemsInfo> _itemsInfo;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _canvasGroup;

    platform::engine::ObjectRef<MainMenuListItemState> _currentState;
    platform::engine::CallbackList<> _noStateClick;
};

}  // namespace ui

CORE_ENUM_MEMBERS(ui::MainMenuListItem::ItemType, PlayerCommon, PlayerLeaders, TeamCommon, TeamLeaders)
