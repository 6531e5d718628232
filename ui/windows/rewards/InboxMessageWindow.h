#pragma once
// One mail of the inbox (menu window manager; args[0] an InboxMessage):
// title, body and signature as plain text, its gifts in a horizontal list,
// and one continue button that claims them.
//
// Protocol: the continue button fades in once the show has ended and turns
// non-interactable at the first tap, so a mail is claimed once per show.
// The claim grants every gift at once (only the icons travel afterwards),
// reports the letter, marks the mail read and its gifts taken (each mark is
// written at once), runs the mail's callback and closes. A mail whose gifts
// were taken grants nothing. Once hidden it tells the mail manager which
// mail it showed, and the manager opens the next autorun mail.

#include "core/enums/ChestSetItemType.h"
#include "fx/effects/rewards/UIDisplayElementType.h"
#include "platform/engine/transform/Vector3.h"
#include "online/community/InboxMessage.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/rewards/InboxMessageRewardItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace fx {
class FXDroppableItemManager;
}
namespace online {
class MailManager;
}
namespace meta {
class IBonusManager;
class IBoosterManager;
class ICoinManager;
class IEnergyManager;
}  // namespace meta
namespace platform::ui {
class CanvasGroup;
class ScrollRect;
class Text;
}  // namespace platform::ui

namespace ui {

class InboxMessageWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "InboxMessageWindow";

    InboxMessageWindow();

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, meta::IBonusManager* bonusManager,
                   meta::IBoosterManager* boosterManager, meta::ICoinManager* coinManager,
                   meta::IEnergyManager* energyManager, online::MailManager* mailManager,
                   fx::FXDroppableItemManager* droppableItemManager,
                   platform::di::Lazy<InboxMessageRewardItem::Pool> pool);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;

    void OnContinueClick();
    // The claim without the icons: grants, the letter's report, the marks
    // and the callback; false when this show was claimed already. The icons
    // of the grants wait for FlyClaimedIcons.
    bool Claim();
    void FlyClaimedIcons();
    void OnScrollValueChanged(float position);
    void ScrollBy(float delta, UIButton2022* arrow);

    std::string GetRewardIcon(core::ChestSetItemType type) const;
    std::string GetRewardCountString(const online::InboxMessageGift& gift) const;

    const online::InboxMessage& Message() const { return _message; }
    const std::vector<InboxMessageRewardItem*>& Items() const { return _items; }
    UIButton2022* ContinueButton() const { return _continueButton.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowComplete() override;
    void OnHideComplete() override;

private:
    void SetRewards(const std::vector<online::InboxMessageGift>& gifts);
    void ClearItems();
    void GrantGifts();
    void AddFlight(const platform::engine::Vector3& from, int count, std::string icon, fx::UIDisplayElementType target,
                   float seconds = -1.0f);
    void SetContinue(float alpha, bool interactable);

    meta::IBonusManager* _bonusManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    online::MailManager* _mailManager = nullptr;
    fx::FXDroppableItemManager* _droppableItemManager = nullptr;
    // Lazy: the pool makes its items under this window.
    platform::di::Lazy<InboxMessageRewardItem::Pool> _pool;

    platform::engine::ObjectRef<platform::ui::Text> _titleText;
    platform::engine::ObjectRef<platform::ui::Text> _bodyText;
    platform::engine::ObjectRef<platform::ui::Text> _signatureText;
    platform::engine::ObjectRef<platform::engine::SceneObject> _rewardsView;
    platform::engine::ObjectRef<UIButton2022> _leftArrow;
    platform::engine::ObjectRef<UIButton2022> _rightArrow;
    platform::engine::ObjectRef<UIButton2022> _continueButton;

    platform::ui::ScrollRect* _scroll = nullptr;
    platform::ui::CanvasGroup* _leftGroup = nullptr;
    platform::ui::CanvasGroup* _rightGroup = nullptr;
    platform::ui::CanvasGroup* _continueGroup = nullptr;

    // The icons of the last grant, each group as the flights take it.
    struct IconFlight {
        platform::engine::Vector3 From;
        int Count = 0;
        std::string Icon;
        fx::UIDisplayElementType Target = fx::UIDisplayElementType::MainMenu;
        float Seconds = -1.0f;
    };
    std::vector<IconFlight> _flights;
    online::InboxMessage _message;
    std::vector<InboxMessageRewardItem*> _items;
    bool _claimed = false;
    std::vector<platform::engine::CallbackToken> _listeners;
};

}  // namespace ui
