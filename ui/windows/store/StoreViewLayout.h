#pragma once
// What the store's product views and the sale windows draw alike: coin
// numbers ("#,0" with a blank between the groups of three digits), the
// booster and bonus slots, and the height of the slots' grid container,
// which follows the number of active slots.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::engine {
class FieldVisitor;
class SceneObject;
class Transform;
}  // namespace platform::engine
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
class GridLayoutGroup;
class RectTransform;
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

// 1234567 -> "1 234 567"; negative numbers keep their sign.
std::string FormatCoins(std::int64_t coins);

struct ItemSlotSettings {
    platform::engine::ObjectRef<platform::engine::SceneObject> Slot;
    platform::engine::ObjectRef<platform::ui::Image> Icon;
    platform::engine::ObjectRef<platform::ui::Text> Text;
    bool IsValid() const;
};
void DescribeFields(platform::engine::FieldVisitor& fields, ItemSlotSettings& slot);
// Designer-data check: not empty and every entry valid.
bool IsItemSlotSettingsValid(const std::vector<ItemSlotSettings>& slots);

// Fills slots from the front with a picture and a text; a slot is drawn only
// for an entry that has its picture. Activate() then leaves exactly the
// drawn slots active, so a pooled view keeps nothing of an earlier product.
// A slot that already shows the picture and the text is left as it is.
class SlotFiller {
public:
    explicit SlotFiller(const std::vector<ItemSlotSettings>& slots) : _slots(slots) {}
    // False (nothing drawn) without a picture or without a free slot.
    bool Fill(const std::string& picture, const std::string& text);
    int Drawn() const { return _drawn; }
    void Activate() const;

private:
    const std::vector<ItemSlotSettings>& _slots;
    int _drawn = 0;
};

// The container of the slots: one cell height for one active child, two
// and a spacing for 2 or 4, three and two spacings for 3 or 5, otherwise the
// height stays; active exactly with an active child. The container's grid
// and rectangle are looked up on each call.
void FitItemsAtContainer(platform::engine::SceneObject* container);
// The same with the container's grid and rectangle given (either may be null).
void FitItemsAtContainer(platform::engine::SceneObject* container, platform::ui::GridLayoutGroup* grid,
                         platform::ui::RectTransform* rect);

// The alpha group on the object, added when missing.
platform::ui::CanvasGroup& AlphaGroupOn(platform::engine::SceneObject& object);
// The nearest alpha group at or above the object; nullptr when none.
platform::ui::CanvasGroup* NearestAlphaGroup(platform::engine::SceneObject& object);

// What every product view does when made: its alpha group (added when
// missing) goes to 0, and `redraw` runs on every language change, purchase,
// network change and store start while `tokens` live. The alpha group.
platform::ui::CanvasGroup& JoinStoreView(platform::engine::SceneObject& view, platform::signals::SignalBus& signalBus,
                                         std::vector<platform::signals::SubscriptionToken>& tokens,
                                         const std::function<void()>& redraw);
// Moves a view under `parent` (none: to the top) keeping its local values.
void PlaceUnder(platform::engine::SceneObject& view, platform::engine::Transform* parent);

// Shows `text` in a rich-text label as it is: its tags are escaped.
void SetPlainText(platform::ui::Text* label, const std::string& text);

// The label's text, set only when it reads otherwise: a redraw of the same
// text copies nothing.
void ShowText(platform::ui::Text* label, const std::string& text);
// The image's sprite by name, set only when the image shows anything but
// that name alone (SetSprite would change nothing then).
void ShowSprite(platform::ui::Image* image, const std::string& name);

}  // namespace ui
