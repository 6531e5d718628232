/*
 * Formats coin amounts and draws the parts that store views share: item slots, their container,
 * texts and sprites. A SlotFiller keeps a reference to the caller's slot list, so that list must
 * outlive it; Fill advances a count of drawn slots and Activate turns the count into active flags.
 * FitItemsAtContainer then reads the children's flags, so it belongs after Activate. Texts and
 * sprites are compared with what is shown before they are set, so a repeated redraw changes
 * little.
 */
#include "ui/windows/store/StoreViewLayout.h"

#include "app/text/LocalizationChangedSignal.h"
#include "meta/store/PremiumMarketSignals.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>

namespace ui {

std::string FormatCoins(std::int64_t coins) {
    const bool negative = coins < 0;
    // Unsigned, so that the lowest value negates too.
    std::uint64_t value = negative ? 0 - static_cast<std::uint64_t>(coins) : static_cast<std::uint64_t>(coins);
    std::string digits = std::to_string(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes before a digit when the digits still to write, this one included, are a
        // multiple of three: in 45678 that is so at i = 2, which gives "45 678". The test i > 0
        // keeps a blank off the front of 123.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(' ');
        out.push_back(digits[i]);
    }
    return out;
}

bool ItemSlotSettings::IsValid() const {
    return Slot.Get() != nullptr && Icon.Get() != nullptr && Text.Get() != nullptr;
}

void DescribeFields(platform::engine::FieldVisitor& fields, ItemSlotSettings& slot) {
    fields.Field("Slot", slot.Slot);
    fields.Field("Icon", slot.Icon);
    fields.Field("Text", slot.Text);
}

bool IsItemSlotSettingsValid(const std::vector<ItemSlotSettings>& slots) {
    // all_of answers true for an empty list, so emptiness needs its own test.
    return !slots.empty() && std::all_of(slots.begin(), slots.end(), [](const ItemSlotSettings& s) { return s.IsValid(); });
}

bool SlotFiller::Fill(const std::string& picture, const std::string& text) {
    // An entry without a picture uses up no slot, so the next one takes its place: pictures "a",
    // "" and "b" fill the first two slots and leave no gap.
    if (picture.empty() || _drawn >= static_cast<int>(_slots.size())) return false;
    const ItemSlotSettings& slot = _slots[static_cast<std::size_t>(_drawn)];
    ShowSprite(slot.Icon.Get(), picture);
    ShowText(slot.Text.Get(), text);
    ++_drawn;
    return true;
}

void SlotFiller::Activate() const {
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        // With three slots and two drawn, slots 0 and 1 go on and slot 2 goes off; with none drawn
        // all go off.
        if (platform::engine::SceneObject* object = _slots[k].Slot.Get()) object->SetActive(static_cast<int>(k) < _drawn);
    }
}

void FitItemsAtContainer(platform::engine::SceneObject* container) {
    if (container == nullptr) return;
    FitItemsAtContainer(container, container->GetComponent<platform::ui::GridLayoutGroup>(),
                        container->GetComponent<platform::ui::RectTransform>());
}

void FitItemsAtContainer(platform::engine::SceneObject* container, platform::ui::GridLayoutGroup* grid,
                         platform::ui::RectTransform* rect) {
    if (container == nullptr) return;
    int active = 0;
    for (int i = 0; i < container->childCount(); ++i) {
        if (container->GetChild(i).activeSelf()) ++active;
    }
    if (grid != nullptr && rect != nullptr) {
        const float cell = grid->cellSize().y;
        const float spacing = grid->spacing().y;
        // A negative height means that this count sets none, so 0 or more than 5 active children
        // leave the rectangle alone. With a cell of 100 and a spacing of 10, two active children
        // give 210 and three give 320.
        float height = -1;
        if (active == 1) height = cell;
        else if (active == 2 || active == 4) height = 2 * cell + spacing;
        else if (active == 3 || active == 5) height = 3 * cell + 2 * spacing;
        if (height >= 0) rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
    container->SetActive(active > 0);
}

platform::ui::CanvasGroup& AlphaGroupOn(platform::engine::SceneObject& object) {
    if (auto* group = object.GetComponent<platform::ui::CanvasGroup>()) return *group;
    return object.AddComponent<platform::ui::CanvasGroup>();
}

platform::ui::CanvasGroup* NearestAlphaGroup(platform::engine::SceneObject& object) {
    for (platform::engine::SceneObject* at = &object; at != nullptr; at = at->parent()) {
        if (auto* group = at->GetComponent<platform::ui::CanvasGroup>()) return group;
    }
    return nullptr;
}

platform::ui::CanvasGroup& JoinStoreView(platform::engine::SceneObject& view, platform::signals::SignalBus& signalBus,
                                         std::vector<platform::signals::SubscriptionToken>& tokens,
                                         const std::function<void()>& redraw) {
    platform::ui::CanvasGroup& group = AlphaGroupOn(view);
    group.SetAlpha(0);
    // Each handler holds its own copy of the function, so the caller's object may go away, but
    // whatever the function refers to must live as long as the tokens.
    tokens.push_back(signalBus.Subscribe<app::LocalizationChangedSignal>([redraw](const auto&) { redraw(); }));
    tokens.push_back(signalBus.Subscribe<meta::PremiumMarketIAPPurchaseSignal>([redraw](const auto&) { redraw(); }));
    tokens.push_back(signalBus.Subscribe<online::NetworkStatusChangedSignal>([redraw](const auto&) { redraw(); }));
    tokens.push_back(signalBus.Subscribe<meta::PremiumMarketInitializedSignal>([redraw](const auto&) { redraw(); }));
    return group;
}

void PlaceUnder(platform::engine::SceneObject& view, platform::engine::Transform* parent) {
    view.SetParent(parent != nullptr ? &parent->gameObject() : nullptr, false);
}

void SetPlainText(platform::ui::Text* label, const std::string& text) {
    if (label == nullptr) return;
    // Text without markup characters escapes to itself: compare it as it is.
    if (text.find_first_of("<>&") == std::string::npos) {
        ShowText(label, text);
        return;
    }
    std::string escaped = platform::ui::RichText::Escape(text);
    // The label holds the escaped form, so that form is compared; the raw text would differ on
    // every redraw and be set again.
    if (label->text() != escaped) label->SetText(std::move(escaped));
}

void ShowText(platform::ui::Text* label, const std::string& text) {
    if (label != nullptr && label->text() != text) label->SetText(text);
}

void ShowSprite(platform::ui::Image* image, const std::string& name) {
    if (image == nullptr) return;
    const platform::engine::Sprite& shown = image->spriteData();
    const bool nameAlone = shown.texture.empty() && shown.textureRect.x == 0 && shown.textureRect.y == 0 &&
                           shown.textureRect.width == 0 && shown.textureRect.height == 0 && shown.textureWidth == 0 &&
                           shown.textureHeight == 0 && shown.border.x == 0 && shown.border.y == 0 &&
                           shown.border.z == 0 && shown.border.w == 0;
    // A sprite of the same name that also carries a texture, rectangle, size or border is set
    // again, and so is one whose load is still pending.
    if (nameAlone && shown.name == name && !image->spriteLoadPending()) return;
    image->SetSprite(name);
}

}  // namespace ui
