#pragma once
// The menu's single level chest widget: how far the next level chest is, or
// the chest ready to open. Hidden at level 0 and from the last level of the
// current settings on.
//
// Protocol: the container builds it (signals and buttons hooked) and calls
// Initialize (the first update); after that entering the menu updates it,
// and level settings, language changes and SetLevelChestOpenedSignal do at
// any time. A press on the open button plays the opening under the menu's
// spotlight and updates when it ends; hidden or destroyed before that, the
// opening is cut short and the spotlight hidden. A tutorial lifts the widget
// (SetParent) and puts it back (ResetObject); a ResetObject without a lift
// changes nothing.

#include "platform/di/IInitializable.h"
#include "platform/di/Installer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/chests/ChestOpening.h"
#include "ui/menu/chests/UIStarChest.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class GameManager;
}
namespace core {
class ILocalizationSystem;
}
namespace meta {
class ChestManager;
}
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class CircleFadeUpperground;
class UIButton2022;
class WindowManager;

// Fired by whatever opens the level chest; the widget saves it as opened.
struct SetLevelChestOpenedSignal {};

class UILevelChestOld : public platform::engine::Behaviour, public platform::di::IInitializable, public ITutorialObject {
public:
    static constexpr std::string_view ClassName = "UILevelChestOld";
    UILevelChestOld() = default;
    UILevelChestOld(const UILevelChestOld&) = delete;
    UILevelChestOld& operator=(const UILevelChestOld&) = delete;
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, ITutorialObject>;

    void Construct(meta::ChestManager* chestManager, platform::signals::SignalBus& signalBus,
                   WindowManager* windowManager, app::GameManager* gameManager,
                   core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                   CircleFadeUpperground* circleFade, UIStarChest* starChest);

    void Initialize() override;
    void UpdateState();
    std::int32_t GetNextAviableLevel() const;
    std::int32_t GetNextOverridedLevel() const;
    bool IsNeedToBeOpened() const;
    void SetOpened();
    void MoveToTop();
    void OnOpenClick();
    void OnPopupClick();

    void SetParent(platform::engine::SceneObject* parent) override;
    void ResetObject() override;
    platform::ui::RectTransform* GetRectTransform() override { return _rectTransform; }

    bool IsOpening() const { return _opening.IsPlaying(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::int32_t CurrentLevel() const;
    std::vector<std::int32_t> OpenedSorted() const;
    void ShowLook(bool ready, std::int32_t next);

    platform::engine::ObjectRef<platform::ui::Text> Count;
    platform::engine::ObjectRef<platform::engine::SceneObject> Light;
    platform::engine::ObjectRef<platform::engine::SceneObject> Open;
    platform::engine::ObjectRef<UIButton2022> OpenButton;
    platform::engine::ObjectRef<UIButton2022> PopupButton;
    platform::engine::ObjectRef<platform::ui::Image> Raycast;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _skeletonAnimation;
    std::string _openAnimation = "animation2";

    platform::engine::SceneObject* _oldParent = nullptr;
    bool _lifted = false;
    platform::engine::Vector3 _oldPosition;
    platform::engine::Vector3 _oldScale{1.0f, 1.0f, 1.0f};

    meta::ChestManager* _chestManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    CircleFadeUpperground* _circleFade = nullptr;
    UIStarChest* _starChest = nullptr;
    bool _initialized = false;
    platform::ui::RectTransform* _rectTransform = nullptr;
    ChestOpening _opening;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    std::vector<platform::engine::CallbackToken> _clicks;
};

// The widget is placed in the menu and injected there: nothing to bind.
class UILevelChestInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {}
};

}  // namespace ui
