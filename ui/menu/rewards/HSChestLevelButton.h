#pragma once
// The home screen's level chest button: shown on main-line levels, with its
// badge once enough levels were won since the last chest; a tap opens the
// level chest, or the toast with the level at which it opens.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/HomeScreenButton.h"

namespace meta {
class ChestManager;
}

namespace ui {

class HSChestLevelButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSChestLevelButton";

    using InjectBase = HomeScreenButton;
    void Construct(meta::ChestManager* chestManager);

    int CountNotifications() const override;
    void UpdateState();
    bool IsChestAvailable() const { return _isAvailable; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;

private:
    int CurrentLevel() const;
    int MaxLevel() const;

    meta::ChestManager* _chestManager = nullptr;
    bool _isAvailable = false;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
