/*
 * Turns icon requests into resource paths and passes them to one loader, which answers with the
 * loaded sprite's name. Requests differ mainly in folder and in how the name is put together. Enum
 * member names become part of the paths, so renaming a member changes which resource is looked up.
 * A shared disposal flag, read when a load finishes, decides whether the callback still runs.
 */
#include "ui/framework/locators/UIIconLocatorResource.h"

#include "core/runtime/Exceptions.h"
#include "core/text/EnumInfo.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "level/workers/worker/EWorkerType.h"
#include "meta/economy/IBonus.h"
#include "platform/engine/render/Resources.h"

namespace ui {

namespace {

// Works on the number, and a value other than 0 or 1 is spelled as that number: 2 with thickness
// Thin makes "Outline2Thin".
std::string OutlineColorName(fx::EOutlineType color) {
    switch (static_cast<int>(color)) {
        case 0: return "Red";
        case 1: return "Green";
        default: return std::to_string(static_cast<int>(color));
    }
}

std::string OutlineName(fx::EOutlineType color, level::EOutlineThickness thickness) {
    return "Outline" + OutlineColorName(color) + core::EnumToString(thickness);
}

}  // namespace

void UIIconLocatorResource::Load(std::string path, SpriteCallback callback) {
    // The lambda shares ownership of the flag and does not capture the locator, so a load that
    // finishes after the locator is destroyed can still read it. The destructor sets the flag
    // through Dispose.
    platform::engine::Resources::LoadSpriteAsync(
        std::move(path), [disposed = _isDisposed, callback = std::move(callback)](
                             const std::optional<platform::engine::Sprite>& sprite) {
            if (*disposed) return;
            // A failed load is reported as an empty name, so the caller still gets its answer.
            callback(sprite ? sprite->name : std::string());
        });
}

void UIIconLocatorResource::GetResourceIconAsync(level::EResourceType resourceType, SpriteCallback callback) {
    Load("Icons/Resources/" + core::EnumToString(resourceType), std::move(callback));
}

void UIIconLocatorResource::GetGoalIconAsync(level::IGoal& goal, SpriteCallback callback) {
    // The icon name is read during the call, so the goal need not outlive the load.
    Load("Icons/Goals/" + goal.GetGoalIcon(), std::move(callback));
}

void UIIconLocatorResource::GetGoalIconAsync(const std::string& goalIcon, SpriteCallback callback) {
    Load("Icons/Goals/" + goalIcon, std::move(callback));
}

void UIIconLocatorResource::GetBoosterIconAsync(const meta::IBooster&, const std::string&, SpriteCallback callback) {
    // Runs inside the call, before it returns, unlike the requests that go through Load; the
    // caller must be ready for that.
    callback(std::string());
}

void UIIconLocatorResource::GetBonusIconAsync(const meta::IBonus& bonus, const std::string& suffix,
                                              SpriteCallback callback) {
    // The suffix follows the icon name with no separator, so any separator must come with it.
    Load("Icons/Bonus/" + bonus.GetBonusIcon() + suffix, std::move(callback));
}

void UIIconLocatorResource::GetWorkerIconAsync(level::EWorkerType workerType, SpriteCallback callback) {
    Load("Icons/Worker/" + core::EnumToString(workerType), std::move(callback));
}

void UIIconLocatorResource::GetIconToStringAsync(const std::string& icon, SpriteCallback callback) {
    // The caller's text is the whole path; no folder is put in front.
    Load(icon, std::move(callback));
}

void UIIconLocatorResource::GetHintIconAsync(UIHintType hintType, SpriteCallback callback) {
    Load("Hints/" + HintTypeFlagNames(hintType), std::move(callback));
}

void UIIconLocatorResource::GetFlyingResourceIconAsync(level::EResourceType resourceType, int number,
                                                       SpriteCallback callback) {
    // The number follows the name directly: Wood with 3 gives "Icons/ResourcesFlying/Wood3".
    Load("Icons/ResourcesFlying/" + core::EnumToString(resourceType) + std::to_string(number), std::move(callback));
}

void UIIconLocatorResource::GetFlyingResourceGoldIconAsync(level::EResourceType, int, SpriteCallback) {
    throw core::NotImplementedException("UIIconLocatorResource: no gold flying resource icons");
}

void UIIconLocatorResource::GetResourceIconMiniAsync(level::EResourceType, SpriteCallback) {
    throw core::NotImplementedException("UIIconLocatorResource: no mini resource icons");
}

void UIIconLocatorResource::GetResourceTapIconAsync(level::EResourceType resourceType, SpriteCallback callback) {
    Load("Tap/" + core::EnumToString(resourceType), std::move(callback));
}

void UIIconLocatorResource::GetOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                                                SpriteCallback callback) {
    Load("Outline/" + OutlineName(color, thickness), std::move(callback));
}

void UIIconLocatorResource::GetCustomOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                                                      level::CustomOutlineType custom, SpriteCallback callback) {
    // The custom name goes before the whole outline name, so Red and Thin give "Outline/", the
    // custom name, then "OutlineRedThin".
    Load("Outline/" + core::EnumToString(custom) + OutlineName(color, thickness), std::move(callback));
}

void UIIconLocatorResource::GetItemIconAsync(meta::EItemType, SpriteCallback) {
    throw core::NotImplementedException("UIIconLocatorResource: no item icons");
}

}  // namespace ui
