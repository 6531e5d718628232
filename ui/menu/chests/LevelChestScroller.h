#pragma once
// The level chest scroller: the cards of the next ten level chests in a
// horizontal strip inside a host window, the gap beside the card nearest the
// screen's centre widened while the strip scrolls, and the strip snapped to
// whole cards once the finger is lifted. No screen of the menu opens it.
//
// Protocol: made at once by LevelChestScrollerInstaller under the global
// canvas's "Windows"; it registers with the common window manager. Show
// takes a LevelChestScrollerParam (anything else is refused with
// std::bad_any_cast before anything changes), moves under the host window,
// lays out the cards and spacers from its pools and listens to the scroll
// view; a second Show without a Hide lays out afresh (the first's spacers go
// back). Hide puts it back under its first parent and returns every spacer
// and card. The gap layout runs at most once between two frames (a screen
// width of 0 skips it); the snap runs in LateUpdate while it shows and
// aims only within the strip's ends.

#include "platform/di/Installer.h"
#include "platform/di/Lazy.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/json/Json.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/chests/LevelChestSpace.h"
#include "ui/menu/chests/UILevelChest.h"
#include "ui/windows/base/BaseWindow.h"

#include <any>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class IGameStateSource;
class InterfaceCamera;
}  // namespace app
namespace meta {
class ChestManager;
}
namespace platform::ui {
class ContentSizeFitter;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace ui {

class ICanvas;

struct LevelChestScrollerParam {
    BaseWindow* Window = nullptr;
    const ICanvas* Canvas = nullptr;
};

class LevelChestScroller : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "LevelChestScroller";
    static constexpr int kChestCount = 10;
    static constexpr float kSizeElement = 220.0f;
    static constexpr float kBorder = 420.0f;
    static constexpr float kSnapStep = 10.0f;

    enum class EDirection { None = 0, Left = 1, Right = 2 };

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, meta::ChestManager* chestManager,
                   platform::di::Lazy<UILevelChest::Pool> chestPool, platform::di::Lazy<LevelChestSpace::Pool> spacePool,
                   app::IGameStateSource* gameManager, app::InterfaceCamera* cameraManager);

    void Show(std::vector<std::any> args) override;
    void Hide() override;
    UILevelChest* GetAvailableChest() const;

    // The value-change handler of the scroll view and the per-frame snap.
    void GapLayout();
    void Snap();

    // The spacers' widths from their positions x (left to right, canvas
    // units), without the initial size; allocates nothing.
    struct GapBorders {
        float Left = 0.0f, Right = 0.0f, Size = 0.0f, LeftWithElement = 0.0f, RightWithElement = 0.0f;
    };
    static void GapWidths(const GapBorders& borders, std::span<const float> xs, std::span<float> widths);

    const std::vector<UILevelChest*>& Chests() const { return _itemsLevelChest; }
    const std::vector<LevelChestSpace*>& Spaces() const { return _spaces; }
    EDirection Direction() const { return _direction; }
    bool IsDirty() const { return _isDirty; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void LayOut(const std::vector<int>& levels);
    void ReturnAll();
    float ContentX() const;
    void SetContentX(float x);
    float SpacerX(const LevelChestSpace& space, float canvasWidth, float screenWidth) const;

    platform::engine::ObjectRef<platform::ui::ContentSizeFitter> ContentSizeFitter;
    platform::engine::ObjectRef<platform::ui::RectTransform> _leftSpacePanel;
    platform::engine::ObjectRef<platform::ui::RectTransform> _rightSpacePanel;
    platform::engine::ObjectRef<platform::ui::RectTransform> _content;
    platform::engine::ObjectRef<platform::ui::ScrollRect> _contentRect;

    LevelChestScrollerParam _param;
    std::vector<UILevelChest*> _itemsLevelChest;
    std::vector<LevelChestSpace*> _spaces;
    platform::engine::ObjectRef<platform::engine::SceneObject> _initParent;
    platform::ui::RectTransform* _windowRect = nullptr;

    float _sizeElement = kSizeElement;
    float _centerScreen = 0.0f;
    float _leftBorder = 0.0f;
    float _rightBorder = 0.0f;
    float _leftBorderWithElement = 0.0f;
    float _rightBorderWithElement = 0.0f;
    float _initSize = 0.0f;

    std::vector<float> _gapXs;
    std::vector<float> _gapWidths;
    bool _isDirty = false;
    EDirection _direction = EDirection::None;
    platform::engine::Vector2 _prev;

    meta::ChestManager* _chestManager = nullptr;
    platform::di::Lazy<UILevelChest::Pool> _chestPool;
    platform::di::Lazy<LevelChestSpace::Pool> _spacePool;
    app::IGameStateSource* _gameManager = nullptr;
    app::InterfaceCamera* _cameraManager = nullptr;
    platform::engine::CallbackToken _valueChanged;
    platform::signals::SubscriptionToken _gameStateChanged;
};

struct LevelChestScrollerInstallerSettings {
    std::string ChestLevelScrollerPrefab;
    std::string UILevelChestItem;
    std::string UILevelChestSpace;
};
PLATFORM_JSON_RECORD(LevelChestScrollerInstallerSettings, ChestLevelScrollerPrefab, UILevelChestItem, UILevelChestSpace)

// The scroller under the global canvas's "Windows", then the card and spacer
// pools (10 each) under its "Viewport/Content". No shipped scene lists it.
class LevelChestScrollerInstaller : public platform::di::SettingsInstaller<LevelChestScrollerInstallerSettings> {
public:
    static constexpr const char* kWindowsPath = "Windows";
    static constexpr const char* kContentPath = "Viewport/Content";
    static constexpr int kPoolSize = 10;

    LevelChestScrollerInstaller() : SettingsInstaller("LevelChestScrollerInstaller") {}
    explicit LevelChestScrollerInstaller(LevelChestScrollerInstallerSettings settings)
        : SettingsInstaller("LevelChestScrollerInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace ui
