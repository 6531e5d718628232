/*
 * Shows progress towards the resources chest and, on a tap, its rewards. UpdateState reads the
 * serial number and item count from the save profile, then asks the chest manager for that
 * serial's threshold and rewards. It runs from Construct, from the window's InitializeInternal and
 * after a tap.
 */
#include "ui/menu/floating/ResourcesFloatingChest.h"

#include "meta/rewards/chests/IChestManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/floating/FloatingEventLevelChest.h"

namespace ui {

void ResourcesFloatingChest::Construct(save::ISaveManager* saveManager, meta::IChestManager* chestManager) {
    _saveManager = saveManager;
    _chestManager = chestManager;
    Initialize();
}

void ResourcesFloatingChest::Initialize() { UpdateState(); }

// The game's button makes its click list when it is injected, after this widget.
void ResourcesFloatingChest::Start() {
    if (UIButton2022* button = _getButton.Get()) _click = button->onClick().Add([this] { OnOpenClick(); });
}

void ResourcesFloatingChest::UpdateState() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int serial = profile != nullptr ? profile->GetResourceChestSerialNumber() : 0;
    _resourcesCount = profile != nullptr ? profile->GetResourceChestItemsCount() : 0;
    // Without a manager the threshold is 0, which SetupFloatingBar draws as an empty bar without
    // dividing. With 30 items and a threshold of 40 the fill is 0.75.
    _resourcesThreshold = _chestManager != nullptr ? _chestManager->GetResourcesChestThreshold(serial) : 0;
    if (platform::ui::Text* counter = _counter.Get()) {
        counter->SetText(std::to_string(_resourcesCount) + "/" + std::to_string(_resourcesThreshold));
    }
    // Replaced as a whole, so no rewards of an earlier serial remain. OnOpenClick shows this
    // stored list.
    _chestItems = _chestManager != nullptr ? _chestManager->GetResourcesReward(serial) : std::vector<meta::ChestSetItem>{};
    UpdateProgressBar();
}

void ResourcesFloatingChest::UpdateProgressBar() {
    // The counter is passed as null because UpdateState has already written the text.
    SetupFloatingBar(nullptr, _slider.Get(), _resourcesCount, _resourcesThreshold);
}

platform::engine::Vector3 ResourcesFloatingChest::GetBubblePosition() const {
    const UIButton2022* button = _getButton.Get();
    return button != nullptr ? button->gameObject().transform().position() : gameObject().transform().position();
}

void ResourcesFloatingChest::OnOpenClick() {
    if (FloatingChestsWindow* window = GetComponentInParent<FloatingChestsWindow>(true)) {
        // Uses the rewards stored by the previous UpdateState; the refresh below comes after the
        // bubble has its items. Outside a FloatingChestsWindow a tap only refreshes.
        window->ShowBubble(GetBubblePosition(), _chestItems, Position);
    }
    UpdateState();
}

void ResourcesFloatingChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Counter", _counter);
    fields.Field("Slider", _slider);
    fields.Field("SkeletonGraphic", _skeletonGraphic);
    fields.Field("GetButton", _getButton);
    fields.Field("ChestPosition", Position);
}

}  // namespace ui
