#pragma once
// The seven-day daily reward's chest on the home page: shown once daily
// rewards are unlocked, glowing while the day's reward waits; a press plays
// its opening under the spotlight and then opens the daily rewards window
// (which grants the reward). It can introduce itself once per profile with
// a menu tutorial pointing at its child "Icon".
//
// Protocol: injected by the home page, which calls Initialize and
// ShowTutorial when it first shows; the reward, level, language and A/B
// signals update it at any time, entering the menu only after Initialize.
// A press while the opening plays is ignored. Updates leave a playing
// opening alone; hidden or destroyed, the opening is cut short with the
// spotlight hidden and the window not opened.

#include "core/enums/EDay.h"
#include "platform/di/Installer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/chests/ChestOpening.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class DailyRewardsManager;
}
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}
namespace save {
class ISaveManager;
}

namespace ui {

class CircleFadeUpperground;
class MenuWindowManager;
class TabsManager;
class UIButton2022;

// One day's look, kept for the designers.
struct UiDailyRewardChestSkin {
    core::EDay Day = core::EDay::Day1;
    std::string SkeletonAnimation;
    std::string Material;
    std::string CloseAnimation = "animation2";
    std::string PreOpenAnimation = "idle2";
};

class UiDailyRewardChest : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UiDailyRewardChest";
    UiDailyRewardChest() = default;
    UiDailyRewardChest(const UiDailyRewardChest&) = delete;
    UiDailyRewardChest& operator=(const UiDailyRewardChest&) = delete;
    static constexpr const char* kTutorialId = "tutorial_daily_rewards_1";
    static constexpr float kTutorialHole = 1.25f;

    void Construct(platform::signals::SignalBus& signalBus, CircleFadeUpperground* circleFade,
                   core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                   MenuWindowManager* menuWindowManager, meta::DailyRewardsManager* dailyRewardsManager,
                   TabsManager* tabsManager);

    void Initialize();
    void UpdateState();
    void Refresh() { UpdateState(); }
    void ShowTutorial();
    void OnOpenClick();

    bool IsAnimationActive() const { return _isAnimationActive; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OpenWindow();

    platform::engine::ObjectRef<UIButton2022> OpenButton;
    platform::engine::ObjectRef<platform::ui::Text> Text;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _skeletonAnimation;
    std::string _openAnimation = "animation2";
    platform::engine::ObjectRef<platform::engine::SceneObject> _blink;
    std::vector<UiDailyRewardChestSkin> _animations;
    std::string _idTutorial;

    bool _initialized = false;
    bool _isAnimationActive = false;

    platform::signals::SignalBus* _signalBus = nullptr;
    CircleFadeUpperground* _circleFade = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    meta::DailyRewardsManager* _dailyRewardsManager = nullptr;
    TabsManager* _tabsManager = nullptr;
    ChestOpening _opening;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    platform::engine::CallbackToken _openClick;
};

void DescribeFields(platform::engine::FieldVisitor& fields, UiDailyRewardChestSkin& skin);

// The chest is placed in the menu and injected there; this binding step was
// never written and raises when run.
class UiDailyRewardChestInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
