#pragma once
// The own clan's list of the clans page (MyTeam sub-tab): the clan's name,
// its member count, an info button that opens the clan info window and one
// entry per member, the most medals (then the highest level) on top as 1.
//
// Protocol: rebuilt on every Show and every TeamUpdatedSignal, shown or not;
// the entries come from UserItem.Pool and go back before each rebuild.

#include "online/backend/records/UserDescription.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/ContentList.h"
#include "ui/menu/clanstab/UserItem.h"

#include <string_view>
#include <vector>

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace ui {

class MenuWindowManager;

class MyTeamList : public ContentList {
public:
    static constexpr std::string_view ClassName = "MyTeamList";

    using InjectBase = ContentList;
    void Construct(MenuWindowManager* menuWindowManager, UserItem::Pool& pool);

    void Show() override;
    void UpdateTeamInfo();
    void OnUpdatedTeam();
    void OnInfoClick();
    void DespawnAllItem();
    void Localize();

    const std::vector<UserItem*>& Items() const { return _userItems; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Button> _infoButton;
    platform::engine::ObjectRef<platform::ui::Text> _infoText;
    platform::engine::ObjectRef<platform::ui::Text> _teamName;
    platform::engine::ObjectRef<platform::ui::Text> _membersLabel;
    platform::engine::ObjectRef<platform::ui::Text> _membersCount;

    MenuWindowManager* _menuWindowManager = nullptr;
    UserItem::Pool* _pool = nullptr;
    std::vector<UserItem*> _userItems;
    // Kept between rebuilds: a rebuild of the same clan allocates little.
    std::vector<const online::UserDescription*> _sorted;
    platform::engine::CallbackToken _info;
    platform::signals::SubscriptionToken _localized;
    platform::signals::SubscriptionToken _teamUpdated;
};

}  // namespace ui
