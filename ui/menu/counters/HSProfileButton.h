#pragma once
// The home screen's profile button: the player's backend name, entered as
// plain text (a name is never read as markup), and, on a Windows desktop
// player only, the avatar (or the default sprite when there is none); on
// other platforms the avatar keeps what the scene gave it. Refreshed at
// creation and on every profile change; a tap opens the profile window.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/HomeScreenButton.h"

#include <string>
#include <string_view>

namespace online {
class IProfileManager;
}
namespace platform::ui {
class Image;
}

namespace ui {

class HSProfileButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSProfileButton";
    using InjectBase = HomeScreenButton;
    void Construct(online::IProfileManager* profileManager);

    void UpdateState();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _userName;
    platform::engine::ObjectRef<platform::ui::Image> _avatarImage;
    std::string _avatarDefaultSprite;
    online::IProfileManager* _profileManager = nullptr;
    platform::signals::SubscriptionToken _profileChanged;
};

}  // namespace ui
