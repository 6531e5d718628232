#pragma once
// An overlay of chest widgets carried into another window: one widget per
// running collect-item event (and the seasonal story while a story level is
// played), plus the resources chest. A tap pops up the chest's rewards in
// a bubble mirrored to the chest's side, or opens the event chest window
// when the event is over or its target was reached before this level. The
// bubble closes 2 seconds after its last opening. Shown with args[0] a
// FloatingChestsWindowParam; never closed by the back key.

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "ui/windows/base/BaseWindow.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace meta {
class IEvent;
class IEventManager;
struct ChestSetItem;
}  // namespace meta

namespace ui {

class EventChestSet;
class FloatingEventLevelChest;
class ResourcesFloatingChest;

enum class ChestPosition : std::int32_t { Left = 0, Right = 1 };

struct FloatingChestsWindowParam {
    bool IsChallengeLevel = false;
    BaseWindow* Window = nullptr;
};

class FloatingChestsWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "FloatingChestsWindow";

    FloatingChestsWindow();

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, meta::IEventManager* eventManager);

    void Show(std::vector<std::any> args) override;
    void Hide() override;
    bool CanBeClosed() const override { return false; }
    bool OnBackButton() override { return false; }
    void Update() override;

    void ShowBubble(const platform::engine::Vector3& position, const std::vector<meta::ChestSetItem>& items,
                    ChestPosition side);
    FloatingEventLevelChest* GetCurrentEventChest() const;
    void InitializeInternal();

    EventChestSet* Bubble() const { return _bubble.Get(); }
    const std::vector<platform::engine::ObjectRef<FloatingEventLevelChest>>& Chests() const { return _chests; }
    float Timer() const { return _timer; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    void MoveToNewParent(platform::engine::SceneObject& parent);

    platform::engine::ObjectRef<EventChestSet> _bubble;
    std::vector<platform::engine::ObjectRef<FloatingEventLevelChest>> _chests;
    platform::engine::ObjectRef<ResourcesFloatingChest> _resourcesFloatingChest;
    std::string _coinsTextBubbleMaterial;
    std::string _itemsTextBubbleMaterial;
    float _bubbleHideTimeout = 2.0f;
    float _timer = 0.0f;
    std::vector<std::shared_ptr<meta::IEvent>> _currentEvents;
    platform::engine::ObjectRef<platform::engine::SceneObject> _initParent;
    platform::engine::ObjectRef<platform::engine::SceneObject> _line1;
    platform::engine::ObjectRef<platform::engine::SceneObject> _line2;
    FloatingChestsWindowParam _floatingChestsWindowParam;
    meta::IEventManager* _eventManager = nullptr;
};

}  // namespace ui

CORE_ENUM_MEMBERS(ui::ChestPosition, Left, Right)
