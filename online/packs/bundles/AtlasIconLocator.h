#pragma once
// The icon operations of both atlas locators: each builds the sprite name
// of its icon in the shared atlas "ResourcesUI" and asks
// GetIconFromAtlasAsync; booster icons are answered at once with no
// sprite. The callback gets the sprite's reference, or an empty name when
// the atlas has no sprite of that name. Found sprites are cached by name
// (never a miss); the cache is warmed when the atlas arrives with every
// resource type's flying icons 0 to 4, its tap icon and its plain icon.

#include "platform/engine/render/SpriteAtlas.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace online {

class AtlasIconLocator : public ui::IUIIconLocator {
public:
    static constexpr const char* kAtlasAddress = "ResourcesUI.spriteatlas";

    void GetResourceIconAsync(level::EResourceType resourceType, SpriteCallback callback) override;
    void GetGoalIconAsync(level::IGoal& goal, SpriteCallback callback) override;
    void GetGoalIconAsync(const std::string& goalIcon, SpriteCallback callback) override;
    void GetBoosterIconAsync(const meta::IBooster& booster, const std::string& suffix, SpriteCallback callback) override;
    void GetBonusIconAsync(const meta::IBonus& bonus, const std::string& suffix, SpriteCallback callback) override;
    void GetWorkerIconAsync(level::EWorkerType workerType, SpriteCallback callback) override;
    void GetIconToStringAsync(const std::string& icon, SpriteCallback callback) override;
    void GetHintIconAsync(ui::UIHintType hintType, SpriteCallback callback) override;
    void GetFlyingResourceIconAsync(level::EResourceType resourceType, int number, SpriteCallback callback) override;
    void GetFlyingResourceGoldIconAsync(level::EResourceType resourceType, int number, SpriteCallback callback) override;
    void GetResourceIconMiniAsync(level::EResourceType resourceType, SpriteCallback callback) override;
    void GetResourceTapIconAsync(level::EResourceType resourceType, SpriteCallback callback) override;
    void GetOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                             SpriteCallback callback) override;
    void GetCustomOutlineIconAsync(fx::EOutlineType color, level::EOutlineThickness thickness,
                                   level::CustomOutlineType custom, SpriteCallback callback) override;
    void GetItemIconAsync(meta::EItemType itemType, SpriteCallback callback) override;

    // The synchronous lookup once the atlas is there: the sprite's reference or nullptr.
    const std::string* GetIconFromAtlas(std::string_view name);
    bool HasAtlas() const { return _spriteAtlas != nullptr; }

    // Names of the sprites, as the operations build them.
    static std::string HintSpriteName(ui::UIHintType hintType);
    static std::string OutlineSpriteName(fx::EOutlineType color, level::EOutlineThickness thickness);

protected:
    virtual void GetIconFromAtlasAsync(std::string_view name, SpriteCallback callback) = 0;
    // Keeps the atlas, warms the cache, answers and empties the queue.
    void SaveAndCachedAtlas(std::shared_ptr<const platform::engine::SpriteAtlas> atlas);
    // Answers `callback` with the lookup of `name` (an empty name for none).
    void Answer(std::string_view name, const SpriteCallback& callback);

    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> _cachedSprites;
    std::vector<std::pair<std::string, SpriteCallback>> _requestQueue;
    std::shared_ptr<const platform::engine::SpriteAtlas> _spriteAtlas;
};

}  // namespace online
