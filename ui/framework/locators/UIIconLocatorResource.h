#pragma once
// The icon locator over the app's built-in resources: each icon kind has a
// fixed path ("Icons/Resources/Wood", "Hints/GiveDown", "Outline/OutlineRedThin",
// "Icons/Bonus/bonus_Acceleration" + suffix, ...), loaded a frame later
// through the engine's Resources. No cache: two
// requests load twice. After Dispose (or destruction) requests still start
// but no callback is called again. Names from data (goal icons, icon paths)
// must be relative paths without ".."; any other gets no sprite and an error
// line. Boosters answer at once with no sprite; gold flying icons, mini
// resource icons and item icons are not supported and throw.

#include "platform/di/IDisposable.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <memory>

namespace ui {

class UIIconLocatorResource final : public IUIIconLocator, public platform::di::IDisposable {
public:
    UIIconLocatorResource() = default;
    ~UIIconLocatorResource() override { Dispose(); }
    UIIconLocatorResource(const UIIconLocatorResource&) = delete;
    UIIconLocatorResource& operator=(const UIIconLocatorResource&) = delete;

    void GetResourceIconAsync(level::EResourceType resourceType, SpriteCallback callback) override;
    void GetGoalIconAsync(level::IGoal& goal, SpriteCallback callback) override;
    void GetGoalIconAsync(const std::string& goalIcon, SpriteCallback callback) override;
    void GetBoosterIconAsync(const meta::IBooster& booster, const std::string& suffix,
                             SpriteCallback callback) override;
    void GetBonusIconAsync(const meta::IBonus& bonus, const std::string& suffix, SpriteCallback callback) override;
    void GetWorkerIconAsync(level::EWorkerType workerType, SpriteCallback callback) override;
    void GetIconToStringAsync(const std::string& icon, SpriteCallback callback) override;
    void GetHintIconAsync(UIHintType hintType, SpriteCallback callback) override;
    void GetFlyingResourceIconAsync(level::EResourceType resourceType, int number, SpriteCallback callback) override;
    void GetFlyingResourceGoldIconAsync(level::EResourceType resourceType, int number,
                                        SpriteCallback callback) override;
    void GetResourceIconMiniAsync(level::EResourceType resourceType, SpriteCallback callback) override;
    void GetResourceTapIconAsync(level::EResourceType resourceType, SpriteCallback callback) override;
    void GetOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                             SpriteCallback callback) override;
    void GetCustomOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                                   level::CustomOutlineType custom, SpriteCallback callback) override;
    void GetItemIconAsync(meta::EItemType itemType, SpriteCallback callback) override;

    void Dispose() override { *_isDisposed = true; }
    bool IsDisposed() const { return *_isDisposed; }

private:
    void Load(std::string path, SpriteCallback callback);

    std::shared_ptr<bool> _isDisposed = std::make_shared<bool>(false);
};

}  // namespace ui
