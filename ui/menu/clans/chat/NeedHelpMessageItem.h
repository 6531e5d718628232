#pragma once
// A help request of the clan chat: author, age, "{0}/{1}" of the help given
// against ClansManager's MaxHelpCount with its bar, and for a clan mate's
// request not older than UnrefreshHelpMessageOlderThanDay days the button
// that gives one life.
//
// Protocol: spawned with a request (the clan mate's layout first, then
// SetState), refreshed in place by UpdateDescription when the request is
// announced again, returned by its pool. The button is interactable while
// the request has room and the player has not given to it yet. A press
// turns it off and gives through HelpManager::GiveHelp, which pays
// CoinsForHelp (saved at once) only once the server recorded the gift; a
// coin then flies from the button to the coin counter to show it. A failed
// give turns the button on again. Answers that come after the entry was
// returned or spawned again change nothing. The template must hold a layout
// of kind OtherMessage.

#include "online/backend/records/ChatMessageHelp.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/menu/clans/chat/MessageItem.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace fx {
class FXDroppableItemManager;
}
namespace meta {
class ICoinManager;
}
namespace online {
class HelpManager;
}
namespace platform::ui {
class RectTransform;
}

namespace ui {

class UIButton2022;
class UIProgressBar;

class NeedHelpMessageItem : public MessageItem {
public:
    static constexpr std::string_view ClassName = "NeedHelpMessageItem";

    struct NeedHelpMessageItemSettings {
        MessageItemType ItemType = MessageItemType::MyMessage;
        platform::engine::ObjectRef<platform::ui::RectTransform> Content;
        platform::engine::ObjectRef<platform::ui::Text> Name;
        platform::engine::ObjectRef<platform::ui::Text> Time;
        platform::engine::ObjectRef<platform::ui::Text> HelpCount;
        platform::engine::ObjectRef<UIProgressBar> ProgressBar;
        platform::engine::ObjectRef<UIButton2022> HelpButton;
        bool IsValid() const;
    };
    static bool IsValid(const std::vector<NeedHelpMessageItemSettings>& settings);

    class Pool : public ItemPool<NeedHelpMessageItem> {};

    using InjectBase = MessageItem;
    void Construct(meta::ICoinManager* coinManager, online::HelpManager* helpManager,
                   fx::FXDroppableItemManager* droppableItemManager);

    void Reinitialize(platform::engine::SceneObject* parent, Description message) override;
    void Despawned() override;
    void UpdateTimer() override;
    void Dispose() override;

    void UpdateDescription(std::shared_ptr<const online::ChatMessageHelp> helpMessage);
    void SetState(std::shared_ptr<const online::ChatMessageHelp> helpMessage);
    void OnHelpClick();

    MessageItemType CurrentType() const { return _currentType; }
    const NeedHelpMessageItemSettings* CurrentSettings() const { return _currentSettings; }
    const std::shared_ptr<const online::ChatMessageHelp>& HelpMessage() const { return _helpMessage; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    const NeedHelpMessageItemSettings* FirstOfKind(MessageItemType kind) const;
    void ShowHelpButton(const online::ChatMessageHelp& help, int shown, int max);
    void FlyCoin(UIButton2022& button);

    std::vector<NeedHelpMessageItemSettings> _itemSettings;
    meta::ICoinManager* _coinManager = nullptr;
    online::HelpManager* _helpManager = nullptr;
    fx::FXDroppableItemManager* _droppableItemManager = nullptr;

    MessageItemType _currentType = MessageItemType::OtherMessage;
    const NeedHelpMessageItemSettings* _currentSettings = nullptr;
    std::shared_ptr<const online::ChatMessageHelp> _helpMessage;
    platform::engine::CallbackToken _helpClick;
    std::uint64_t _spawnSerial = 0;
    // A give of this spawn is under way, or the server recorded one.
    bool _giving = false;
    bool _given = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

void DescribeFields(platform::engine::FieldVisitor& fields, NeedHelpMessageItem::NeedHelpMessageItemSettings& settings);

}  // namespace ui
