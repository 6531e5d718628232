#pragma once
// Finds the icons of the interface. Every request ends in exactly one call
// of its callback, on the main thread, usually in a later frame: with the
// sprite's name, or an empty name when there is no icon. Callbacks come in
// the order the icons load, not necessarily the order of the requests. An
// operation a locator does not support throws at the call, before any
// callback.

#include "level/tasks/records/EResourceType.h"
#include "ui/hud/hints/UIHintType.h"

#include <functional>
#include <string>

namespace fx {
enum class EOutlineType : int;
}
namespace level {
class IGoal;
enum class EWorkerType : int;
enum class EOutlineThickness : int;
enum class CustomOutlineType : int;
}  // namespace level
namespace meta {
class IBonus;
class IBooster;
enum class EItemType : int;
}  // namespace meta

namespace ui {

class IUIIconLocator {
public:
    using SpriteCallback = std::function<void(const std::string&)>;

    virtual ~IUIIconLocator() = default;
    virtual void GetResourceIconAsync(level::EResourceType resourceType, SpriteCallback callback) = 0;
    virtual void GetGoalIconAsync(level::IGoal& goal, SpriteCallback callback) = 0;
    virtual void GetGoalIconAsync(const std::string& goalIcon, SpriteCallback callback) = 0;
    virtual void GetBoosterIconAsync(const meta::IBooster& booster, const std::string& suffix,
                                     SpriteCallback callback) = 0;
    virtual void GetBonusIconAsync(const meta::IBonus& bonus, const std::string& suffix, SpriteCallback callback) = 0;
    virtual void GetWorkerIconAsync(level::EWorkerType workerType, SpriteCallback callback) = 0;
    virtual void GetIconToStringAsync(const std::string& icon, SpriteCallback callback) = 0;
    virtual void GetHintIconAsync(UIHintType hintType, SpriteCallback callback) = 0;
    virtual void GetFlyingResourceIconAsync(level::EResourceType resourceType, int number, SpriteCallback callback) = 0;
    virtual void GetFlyingResourceGoldIconAsync(level::EResourceType resourceType, int number,
                                                SpriteCallback callback) = 0;
    virtual void GetResourceIconMiniAsync(level::EResourceType resourceType, SpriteCallback callback) = 0;
    virtual void GetResourceTapIconAsync(level::EResourceType resourceType, SpriteCallback callback) = 0;
    virtual void GetOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                                     SpriteCallback callback) = 0;
    virtual void GetCustomOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                                           level::CustomOutlineType custom, SpriteCallback callback) = 0;
    virtual void GetItemIconAsync(meta::EItemType itemType, SpriteCallback callback) = 0;
};

}  // namespace ui
