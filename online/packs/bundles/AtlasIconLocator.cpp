/*
 * Turns game values into sprite names and finds those sprites in one atlas, through a cache. Most
 * of the request methods only build a name and pass it with the callback to GetIconFromAtlasAsync.
 * SaveAndCachedAtlas takes in the atlas, fills the cache with the resource icons and then answers
 * the queued requests. The names are a contract with the atlas: a changed prefix, suffix or enum
 * name makes the lookup miss, and the callback then gets kNoSprite instead of an error.
 */
#include "online/packs/bundles/AtlasIconLocator.h"

#include "core/text/EnumInfo.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/records/EResourceType.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "level/workers/worker/EWorkerType.h"
#include "meta/economy/IBonus.h"
#include "meta/events/EventEnums.h"
#include "ui/hud/hints/UIHintType.h"

namespace online {

namespace {

// Lives as long as the program, so a reference to it can be handed to callbacks.
const std::string kNoSprite;

std::string OutlineColour(fx::EOutlineType color) {
    // Only values 0 and 1 have a colour word; any other becomes its number, so value 2 gives names
    // that begin with "Outline2".
    switch (static_cast<int>(color)) {
        case 0: return "Red";
        case 1: return "Green";
        default: return std::to_string(static_cast<int>(color));
    }
}

}  // namespace

std::string AtlasIconLocator::HintSpriteName(ui::UIHintType hintType) {
    // The flag names are joined without ", " already.
    return ui::HintTypeFlagNames(hintType);
}

// Colour comes before thickness: value 0 gives "OutlineRed" followed by the thickness name.
std::string AtlasIconLocator::OutlineSpriteName(fx::EOutlineType color, level::EOutlineThickness thickness) {
    return "Outline" + OutlineColour(color) + core::EnumToString(thickness);
}

// Returns null when there is no atlas yet or the atlas lacks the name. Otherwise the pointer leads
// to the cache's own copy, not into the atlas.
const std::string* AtlasIconLocator::GetIconFromAtlas(std::string_view name) {
    if (auto it = _cachedSprites.find(name); it != _cachedSprites.end()) return &it->second;
    if (_spriteAtlas == nullptr) return nullptr;
    const std::string* sprite = _spriteAtlas->GetSprite(name);
    // A miss is not cached, so the same name is looked up again next time and can still be found
    // in a later atlas.
    if (sprite == nullptr) return nullptr;
    return &_cachedSprites.emplace(std::string(name), *sprite).first->second;
}

void AtlasIconLocator::Answer(std::string_view name, const SpriteCallback& callback) {
    // Without a callback nobody wants the answer, so the lookup is skipped and nothing is cached.
    if (!callback) return;
    const std::string* sprite = GetIconFromAtlas(name);
    callback(sprite != nullptr ? *sprite : kNoSprite);
}

void AtlasIconLocator::SaveAndCachedAtlas(std::shared_ptr<const platform::engine::SpriteAtlas> atlas) {
    _spriteAtlas = std::move(atlas);
    // A null atlas skips only the cache filling. The queue below is still emptied, and its
    // requests get a cached sprite or kNoSprite rather than waiting on.
    if (_spriteAtlas != nullptr) {
        for (level::EResourceType type : core::EnumValues<level::EResourceType>()) {
            const std::string name(core::EnumName(type));
            // The results are dropped on purpose; the calls are made to fill the cache. A type
            // named X gets X0 to X4, XTap and X, the names that the flying, tap and plain resource
            // requests build. "Gold" and "Mini" names are cached when first found.
            for (int number = 0; number < 5; ++number) GetIconFromAtlas(name + std::to_string(number));
            GetIconFromAtlas(name + "Tap");
            GetIconFromAtlas(name);
        }
    }
    // Moved to a local list first because a callback may ask this locator for another icon and
    // change _requestQueue during the loop. The atlas is already stored by now, so the answers can
    // use it.
    auto queue = std::move(_requestQueue);
    _requestQueue.clear();
    for (const auto& [name, callback] : queue) Answer(name, callback);
}

void AtlasIconLocator::GetResourceIconAsync(level::EResourceType resourceType, SpriteCallback callback) {
    const std::string_view name = core::EnumName(resourceType);
    // A value outside the named enumerators has no name, so the text from EnumToString is used in
    // its place.
    if (!name.empty()) {
        GetIconFromAtlasAsync(name, std::move(callback));
    } else {
        GetIconFromAtlasAsync(core::EnumToString(resourceType), std::move(callback));
    }
}

void AtlasIconLocator::GetGoalIconAsync(level::IGoal& goal, SpriteCallback callback) {
    GetIconFromAtlasAsync(goal.GetGoalIcon(), std::move(callback));
}

void AtlasIconLocator::GetGoalIconAsync(const std::string& goalIcon, SpriteCallback callback) {
    GetIconFromAtlasAsync(goalIcon, std::move(callback));
}

// Boosters have no lookup here: the callback gets kNoSprite at once, whatever the booster or
// suffix, and does not wait for the atlas.
void AtlasIconLocator::GetBoosterIconAsync(const meta::IBooster&, const std::string&, SpriteCallback callback) {
    if (callback) callback(kNoSprite);
}

// The suffix is joined without a separator: icon "Gem" with suffix "Big" asks for "GemBig".
void AtlasIconLocator::GetBonusIconAsync(const meta::IBonus& bonus, const std::string& suffix, SpriteCallback callback) {
    GetIconFromAtlasAsync(bonus.GetBonusIcon() + suffix, std::move(callback));
}

void AtlasIconLocator::GetWorkerIconAsync(level::EWorkerType workerType, SpriteCallback callback) {
    GetIconFromAtlasAsync(core::EnumToString(workerType), std::move(callback));
}

void AtlasIconLocator::GetIconToStringAsync(const std::string& icon, SpriteCallback callback) {
    GetIconFromAtlasAsync(icon, std::move(callback));
}

void AtlasIconLocator::GetHintIconAsync(ui::UIHintType hintType, SpriteCallback callback) {
    GetIconFromAtlasAsync(HintSpriteName(hintType), std::move(callback));
}

void AtlasIconLocator::GetFlyingResourceIconAsync(level::EResourceType resourceType, int number,
                                                  SpriteCallback callback) {
    // The number is not range-checked; 0 to 4 are cached in advance, and a higher one simply goes
    // to the atlas.
    GetIconFromAtlasAsync(core::EnumToString(resourceType) + std::to_string(number), std::move(callback));
}

void AtlasIconLocator::GetFlyingResourceGoldIconAsync(level::EResourceType resourceType, int number,
                                                      SpriteCallback callback) {
    // "Gold" stands between type and number: type X with number 2 asks for "XGold2", not "X2Gold".
    GetIconFromAtlasAsync(core::EnumToString(resourceType) + "Gold" + std::to_string(number), std::move(callback));
}

void AtlasIconLocator::GetResourceIconMiniAsync(level::EResourceType resourceType, SpriteCallback callback) {
    GetIconFromAtlasAsync(core::EnumToString(resourceType) + "Mini", std::move(callback));
}

void AtlasIconLocator::GetResourceTapIconAsync(level::EResourceType resourceType, SpriteCallback callback) {
    GetIconFromAtlasAsync(core::EnumToString(resourceType) + "Tap", std::move(callback));
}

void AtlasIconLocator::GetOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                                           SpriteCallback callback) {
    GetIconFromAtlasAsync(OutlineSpriteName(color, thickness), std::move(callback));
}

void AtlasIconLocator::GetCustomOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                                                 level::CustomOutlineType custom, SpriteCallback callback) {
    // The custom type goes in front of the whole ordinary name, as in
    // "<custom>OutlineGreen<thickness>", so both kinds share OutlineSpriteName and change
    // together.
    GetIconFromAtlasAsync(core::EnumToString(custom) + OutlineSpriteName(color, thickness), std::move(callback));
}

void AtlasIconLocator::GetItemIconAsync(meta::EItemType itemType, SpriteCallback callback) {
    // The "Item" prefix keeps item sprites apart from resources and workers, whose bare enum names
    // are looked up in the same atlas.
    GetIconFromAtlasAsync("Item" + core::EnumToString(itemType), std::move(callback));
}

}  // namespace online
