#pragma once
// One card of the level chest scroller: the chest of the level `Level`, its
// gift line, its look (opened, due or waiting) and its buttons. The card
// grants and saves nothing itself but its opened mark (SetOpened).
//
// Protocol: cards come from their Pool (bound by the scroller's installer):
// a spawn runs Reinitialize(level); a return deactivates the card and runs
// Despawned. The menu signals refresh only a card that is out of the pool
// (a returned card, or one never spawned, stays hidden); entering the menu
// refreshes only after Initialize. A state without a skin in
// ChestStyleSets keeps its look, with an error line.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/chests/LevelChestSkin.h"
#include "meta/rewards/chests/ChestSetItem.h"
#include "meta/rewards/chests/ChestSet.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class GameManager;
}
namespace core {
class ILocalizationSystem;
}
namespace level {
class LevelCompletedManager;
}
namespace meta {
class ChestManager;
}
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class UIButton2022;
class WindowManager;

class UILevelChest : public platform::engine::Behaviour, public platform::di::IInitializable {
public:
    static constexpr std::string_view ClassName = "UILevelChest";

    class Pool : public platform::di::ComponentMemoryPool<UILevelChest, std::int32_t> {
    protected:
        void OnCreated(UILevelChest* item) override;
        void OnDespawned(UILevelChest* item) override;
    };

    void Construct(meta::ChestManager* chestManager, platform::signals::SignalBus& signalBus,
                   WindowManager* windowManager, app::GameManager* gameManager,
                   core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                   level::LevelCompletedManager* levelCompletedManager);

    void Initialize() override { _initialized = true; }
    void Reinitialize(std::int32_t level);
    void UpdateState();
    bool IsNeedToBeOpened() const;
    bool IsOpened() const;
    void SetOpened();
    void OpenChest(const std::vector<std::any>& arguments);
    static std::optional<meta::ChestSetItem> GetMainChestItem(const std::vector<meta::ChestSetItem>& items);
    static bool IsBoosterOrBonus(core::ChestSetItemType type);
    platform::ui::RectTransform* GetRectTransform() const { return _rectTransform; }
    void Despawned();

    void OnOpenClick();
    void OnPopupClick();
    bool InPool() const { return _inPool; }

    std::int32_t Level = 0;
    meta::ChestIconType ChestIconType = meta::ChestIconType::Simple;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplySkin(LevelChestSkin::LevelChestState state);
    void SetLook(const std::string& animation, bool loop, float timeScale);
    void Localize();

    platform::engine::ObjectRef<platform::ui::Text> Count;
    platform::engine::ObjectRef<platform::ui::Text> ItemName;
    platform::engine::ObjectRef<UIButton2022> OpenButton;
    platform::engine::ObjectRef<UIButton2022> PopupButton;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> IconAnim;
    platform::engine::ObjectRef<platform::ui::Image> ChestBackground;
    std::vector<LevelChestSkin> ChestStyleSets;
    std::string SimpleChestSkinName = "simple";
    std::string SuperChestSkinName = "super";
    std::string OpenAnimName = "open";
    std::string ClosedIdleAnimName = "idle_closed";
    std::string OpenedIdleAnimName = "idle_opened";

    std::vector<meta::ChestSetItem> _chestSet;
    bool _initialized = false;
    bool _inPool = false;
    platform::ui::RectTransform* _rectTransform = nullptr;

    meta::ChestManager* _chestManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    level::LevelCompletedManager* _levelCompletedManager = nullptr;

    // A copy of the card (a cloned object) listens to nothing until it is constructed.
    struct Listening {
        Listening() = default;
        Listening(const Listening&) {}
        Listening& operator=(const Listening&) { return *this; }
        std::vector<platform::signals::SubscriptionToken> tokens;
        platform::signals::SubscriptionToken localization;
        std::vector<platform::engine::CallbackToken> clicks;
    };
    Listening _listening;
};

}  // namespace ui
