#pragma once
// The developer's list of every achievement with "count/target" (menu
// window manager). The rows are made on the first show, in settings order,
// and kept; progress signals update them whether the window shows or not.
// The developer menu's cheat "achievement_window" opens it.

#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/rewards/AchievementListItem.h"

#include <string>
#include <unordered_map>

namespace devtools {
class ICheatSystem;
}
namespace meta {
class IAchievementSystem;
struct AchievementProgressSignal;
}  // namespace meta
namespace platform::ui {
class Text;
}

namespace ui {

class AchievementWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "AchievementWindow";
    static constexpr const char* kTextPrefix = "ui.window.achievement.";

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, meta::IAchievementSystem& achievementSystem,
                   AchievementListItem::Pool& pool, devtools::ICheatSystem* cheatSystem);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void OnOkClick();
    void OnCloseClick() override;
    void OnAchievementProgress(const meta::AchievementProgressSignal& signal);

    // The row of an id; nullptr before the first show or for an unknown id.
    AchievementListItem* FindItem(const std::string& achievementId) const;
    std::size_t ItemCount() const { return _items.size(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Localize() override;
    void OnDestroy() override;

private:
    MenuWindowManager* _menu = nullptr;
    meta::IAchievementSystem* _achievementSystem = nullptr;
    AchievementListItem::Pool* _pool = nullptr;
    devtools::ICheatSystem* _cheatSystem = nullptr;
    platform::engine::ObjectRef<platform::ui::Text> _headerText;
    platform::engine::ObjectRef<UIButton2022> _okButton;
    platform::engine::ObjectRef<platform::ui::Text> _okText;
    std::unordered_map<std::string, AchievementListItem*> _items;
    bool _built = false;
    std::vector<platform::engine::CallbackToken> _clicks;
    platform::signals::SubscriptionToken _progress;
};

}  // namespace ui
