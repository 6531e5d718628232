#pragma once
// The reward pop-up of the event screens (and the floating chests' bubble):
// one slot per reward, its icon from the icon locator, faded in and out as
// a group.
//
// Protocol: Construct hides it (inactive, transparent, no input) with
// every slot off. SetRewards orders the items by kind, highest first, and
// asks for every icon; a slot and its row come on when its icon arrives.
// An icon that arrives for an earlier SetRewards is dropped, and items
// beyond the slots are not shown. Open and Close fade in 0.2 s; a running
// fade is completed first.

#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class IUIIconLocator;

class EventChestSetSlot : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "EventChestSetSlot";
    void SetReward(const std::string& icon, const std::string& count);
    std::string Icon() const;
    std::string Count() const;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Image> _icon;
    platform::engine::ObjectRef<platform::ui::Text> _count;
};

class EventChestSet : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "EventChestSet";
    static constexpr float kFadeSeconds = 0.2f;

    void Construct(IUIIconLocator* iconLocator, core::ILocalizationSystem* localizationSystem);

    void SetRewards(std::vector<meta::ChestSetItem> items);
    void Open();
    void Close();
    bool IsOpening() const;

    // The count text of a reward in the pop-up.
    std::string CountText(const meta::ChestSetItem& item) const;
    const std::vector<platform::engine::ObjectRef<EventChestSetSlot>>& Slots() const { return _chestSetSlots; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    void ShowSlot(std::size_t index, const std::string& icon, const std::string& count);

    std::vector<platform::engine::ObjectRef<EventChestSetSlot>> _chestSetSlots;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    IUIIconLocator* _iconLocator = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    std::uint64_t _rewardsSerial = 0;
};

}  // namespace ui
