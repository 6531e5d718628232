/*
 * Fills a row of reward slots and fades the whole group in and out. SetRewards sorts the items,
 * blanks the slots and requests one icon per shown item; each answer comes back through ShowSlot,
 * which turns its slot on. Open and Close work on the canvas group alone and do not wait for
 * icons. Construct has to run first, since it supplies the canvas group, the icon locator and the
 * localization used by the rest.
 */
#include "ui/windows/events/EventChestSet.h"

#include "core/text/EnumExtensions.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <algorithm>
#include <sstream>

namespace ui {

using core::ChestSetItemType;
using platform::engine::ObjectRef;
using platform::engine::SceneObject;

void EventChestSetSlot::SetReward(const std::string& icon, const std::string& count) {
    if (platform::ui::Image* image = _icon.Get()) image->SetSprite(icon);
    if (platform::ui::Text* text = _count.Get()) text->SetText(count);
}

std::string EventChestSetSlot::Icon() const {
    const platform::ui::Image* image = _icon.Get();
    return image != nullptr ? image->sprite() : std::string();
}

std::string EventChestSetSlot::Count() const {
    const platform::ui::Text* text = _count.Get();
    return text != nullptr ? text->text() : std::string();
}

void EventChestSetSlot::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_icon", _icon);
    fields.Field("_count", _count);
}

void EventChestSet::Construct(IUIIconLocator* iconLocator, core::ILocalizationSystem* localizationSystem) {
    _iconLocator = iconLocator;
    _localizationSystem = localizationSystem;
    // A group is added when the object has none. Until this has run, Open and Close return without
    // doing anything.
    _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    gameObject().SetActive(false);
    _canvasGroup->SetAlpha(0.0f);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    for (const auto& slot : _chestSetSlots) {
        if (EventChestSetSlot* s = slot.Get()) s->gameObject().SetActive(false);
    }
}

// For the timed kinds Count is a number of minutes, for the others a plain amount such as "x5".
// Timed items also fall back to the "x" form without a localization system. booster just receives
// the output of the type test; its value is not used.
std::string EventChestSet::CountText(const meta::ChestSetItem& item) const {
    core::BoosterType booster{};
    const bool timed =
        item.ItemType == ChestSetItemType::LifeInfinity || core::EnumExtensions::GetBoosterInfinityType(item.ItemType, booster);
    if (!timed || _localizationSystem == nullptr) return "x" + std::to_string(item.Count);
    if (item.Count < 60) {
        const std::string minutes[] = {std::to_string(item.Count)};
        return _localizationSystem->_("ui.market.sale.countdown.minutes", minutes);
    }
    // The stream's default format drops trailing zeros and keeps six significant digits: 60 gives
    // "1", 90 gives "1.5" and 100 gives "1.66667".
    std::ostringstream text;
    text << static_cast<double>(item.Count) / 60.0;
    const std::string hours[] = {text.str()};
    return _localizationSystem->_("ui.market.sale.countdown.hours", hours);
}

void EventChestSet::SetRewards(std::vector<meta::ChestSetItem> items) {
    // Stable, so items of the same kind keep the order in which the caller gave them.
    std::stable_sort(items.begin(), items.end(), [](const meta::ChestSetItem& a, const meta::ChestSetItem& b) {
        return static_cast<int>(a.ItemType) > static_cast<int>(b.ItemType);
    });
    // Slots and their parent rows go off together, and ShowSlot brings both back. A slot whose
    // icon has not come, or came back empty, therefore stays hidden.
    for (const auto& slot : _chestSetSlots) {
        EventChestSetSlot* s = slot.Get();
        if (s == nullptr) continue;
        s->gameObject().SetActive(false);
        if (SceneObject* row = s->gameObject().parent()) row->SetActive(false);
    }
    // Raised before the locator test, so answers to older requests are dropped even when no new
    // ones are made.
    const std::uint64_t serial = ++_rewardsSerial;
    if (_iconLocator == nullptr) return;
    const std::size_t shown = std::min(items.size(), _chestSetSlots.size());
    for (std::size_t i = 0; i < shown; ++i) {
        std::string count = CountText(items[i]);
        // The callback holds a reference it can test instead of a bare this, since the answer may
        // come after this object is gone.
        ObjectRef<EventChestSet> self(this);
        // The slot index and count text are fixed at the request, so icons may arrive in any order
        // and still land in the right slot.
        _iconLocator->GetIconToStringAsync(
            std::string(core::EnumExtensions::GetChestItemIconName(items[i].ItemType)),
            [self, serial, i, count = std::move(count)](const std::string& icon) {
                EventChestSet* alive = self.Get();
                // A later SetRewards owns the slots now.
                if (alive == nullptr || alive->_rewardsSerial != serial || icon.empty()) return;
                alive->ShowSlot(i, icon, count);
            });
    }
}

void EventChestSet::ShowSlot(std::size_t index, const std::string& icon, const std::string& count) {
    if (index >= _chestSetSlots.size()) return;
    EventChestSetSlot* slot = _chestSetSlots[index].Get();
    if (slot == nullptr) return;
    slot->SetReward(icon, count);
    slot->gameObject().SetActive(true);
    if (SceneObject* row = slot->gameObject().parent()) row->SetActive(true);
}

// Completing the running fade comes before SetActive, so that an unfinished Close cannot switch
// the object off after it was opened. Input is let through when the fade has ended.
void EventChestSet::Open() {
    if (_canvasGroup == nullptr) return;
    platform::tween::Complete(*_canvasGroup, true);
    gameObject().SetActive(true);
    ObjectRef<EventChestSet> self(this);
    platform::tween::DOFade(*_canvasGroup, 1.0f, kFadeSeconds).OnComplete([self] {
        if (EventChestSet* alive = self.Get()) {
            alive->_canvasGroup->SetInteractable(true);
            alive->_canvasGroup->SetBlocksRaycasts(true);
        }
    });
}

// The object is switched off at the end of the fade, not at the call, so that the fade can be
// seen.
void EventChestSet::Close() {
    if (_canvasGroup == nullptr) return;
    platform::tween::Complete(*_canvasGroup, true);
    ObjectRef<EventChestSet> self(this);
    platform::tween::DOFade(*_canvasGroup, 0.0f, kFadeSeconds).OnComplete([self] {
        if (EventChestSet* alive = self.Get()) {
            alive->gameObject().SetActive(false);
            alive->_canvasGroup->SetInteractable(false);
            alive->_canvasGroup->SetBlocksRaycasts(false);
        }
    });
}

// True from the call of Open until the fade of Close has ended, so it covers the open state and
// both fades.
bool EventChestSet::IsOpening() const { return gameObject().activeSelf(); }

void EventChestSet::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_chestSetSlots", _chestSetSlots);
}

}  // namespace ui
