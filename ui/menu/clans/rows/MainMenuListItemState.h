#pragma once
// One kind's layout of a clan list row (MainMenuListItem): a child object of
// the row with the kind's labels, rank badge, owner marks and button. Every
// reference is optional; a setter whose label or object is missing does
// nothing.
//
// Protocol: the container injects it with its row (Construct makes the
// click event). When the object first wakes, a click of the button fires
// OnStateButtonClick; destruction lets go of the button. The row forwards
// its setters to its current state.
//
// Ranks: the rating shows as a number; for any kind but TeamCommon, with
// more than two badge pictures all named, ranks 1 to 3 show their badge
// (first picture for 1) and take their text material (with at least three
// materials), every other rank hides the badge and takes the last material;
// otherwise the badge is hidden and the material left. Counts above 9999
// read "9999+"; a clan's member count reads "{0}/50" (the fixed maximum of a
// row, not the clan setting). Names are plain text.

#include "online/backend/records/TeamDescription.h"
#include "online/community/EClanRole.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class SceneObject;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class UIButton2022;

class MainMenuListItemState : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "MainMenuListItemState";
    // The highest count a row writes out; more reads "9999+".
    static constexpr std::int32_t kMaxShownCount = 9999;
    static constexpr std::int32_t kMaxTeamMembers = 50;

    void Construct();

    platform::engine::CallbackList<>& OnStateButtonClick() { return *_onButtonClick; }
    platform::engine::Vector3 ButtonPosition() const;
    void IsButtonAvailable(bool available);

    void SetRating(std::int32_t rating);
    void SetPlayerName(const std::string& name);
    void SetTeamName(const std::string& name);
    void SetPlayerRole(online::EClanRole role);
    void SetHelpCount(std::int32_t count);
    void SetCupCount(std::int32_t count);
    void SetPlayerLevel(std::int32_t level);
    void SetTeamMembersCount(std::int32_t count);
    void SetTeamScore(std::int32_t score);
    void SetTeamDescription(const online::TeamDescription& description) { _teamDescription = description; }

    MainMenuListItem::ItemType Kind() const { return _itemType; }
    const online::TeamDescription& TeamDescription() const { return _teamDescription; }
    UIButton2022* Button() const { return _button.Get(); }

    // "{0}", or "9999+" above 9999.
    static std::string CountText(std::int32_t value);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonClick();

    MainMenuListItem::ItemType _itemType = MainMenuListItem::ItemType::PlayerCommon;
    platform::engine::ObjectRef<platform::ui::Image> _icon;
    std::vector<std::string> _iconSprites;
    platform::engine::ObjectRef<platform::ui::Text> _rating;
    std::vector<std::string> _ratingFontMaterials;
    platform::engine::ObjectRef<platform::ui::Text> _playerName;
    platform::engine::ObjectRef<platform::ui::Text> _teamName;
    platform::engine::ObjectRef<platform::engine::SceneObject> _leaderIcon;
    platform::engine::ObjectRef<platform::engine::SceneObject> _leaderTitle;
    platform::engine::ObjectRef<platform::ui::Text> _helpCount;
    platform::engine::ObjectRef<platform::ui::Text> _cupCount;
    platform::engine::ObjectRef<platform::ui::Text> _playerLevel;
    platform::engine::ObjectRef<platform::ui::Text> _teamMembersCount;
    platform::engine::ObjectRef<platform::ui::Text> _teamScore;
    platform::engine::ObjectRef<UIButton2022> _button;

    online::TeamDescription _teamDescription;
    std::unique_ptr<platform::engine::CallbackList<>> _onButtonClick = std::make_unique<platform::engine::CallbackList<>>();
    platform::engine::CallbackToken _buttonClick;
};

}  // namespace ui
