/*
 * Declares an engine component that holds a count, a threshold and the text and image references
 * to show them with, next to the list of chest items that other code reads. Its two managers come
 * in through Construct, separately from the scene references that the component holds as
 * ObjectRef.
 */
#pragma once
// The resources chest in the floating chests: the level's collected
// resources toward the chest's threshold, and its rewards in the bubble.

#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "ui/menu/floating/FloatingChestsWindow.h"

#include <string_view>
#include <vector>

namespace meta {
class IChestManager;
}
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class UIButton2022;

class ResourcesFloatingChest : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "ResourcesFloatingChest";

    void Construct(save::ISaveManager* saveManager, meta::IChestManager* chestManager);
    void Initialize();
    void UpdateState();
    void UpdateProgressBar();
    void OnOpenClick();
    platform::engine::Vector3 GetBubblePosition() const;
    // Hands out the member itself, not a copy, so the reference is good for the component's
    // lifetime and iterators into it break when the list is refilled.
    const std::vector<meta::ChestSetItem>& ChestItems() const { return _chestItems; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    ChestPosition Position = ChestPosition::Right;

protected:
    void Start() override;
    // Swaps the stored click token for an empty one at destruction, ahead of the members' own
    // destructors.
    void OnDestroy() override { _click = {}; }

private:
    platform::engine::ObjectRef<platform::ui::Text> _counter;
    platform::engine::ObjectRef<platform::ui::Image> _slider;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _skeletonGraphic;
    platform::engine::ObjectRef<UIButton2022> _getButton;
    // Both managers start null and are plain pointers: this class declares no destructor that
    // would free them.
    save::ISaveManager* _saveManager = nullptr;
    meta::IChestManager* _chestManager = nullptr;
    int _resourcesCount = 0;
    int _resourcesThreshold = 0;
    std::vector<meta::ChestSetItem> _chestItems;
    platform::engine::CallbackToken _click;
};

}  // namespace ui
