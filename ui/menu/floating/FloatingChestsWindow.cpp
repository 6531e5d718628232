/*
 * Fills a row of chest widgets from the running events and runs the one reward bubble they share.
 * Construct and Show both go through InitializeInternal, which hands events to widgets in order
 * and refreshes the resources chest. Chests call back into ShowBubble when tapped, and Update then
 * counts _timer down. Construct must come first, because it records the parent Hide returns to and
 * the bubble lines ShowBubble flips.
 */
#include "ui/menu/floating/FloatingChestsWindow.h"

#include "meta/events/IEvent.h"
#include "meta/rewards/IEventManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/floating/FloatingEventLevelChest.h"
#include "ui/menu/floating/ResourcesFloatingChest.h"
#include "ui/windows/events/EventChestSet.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

using platform::engine::SceneObject;

FloatingChestsWindow::FloatingChestsWindow() { _canBeClosed = false; }

void FloatingChestsWindow::Construct(WindowManager& windowManager, meta::IEventManager* eventManager) {
    _eventManager = eventManager;
    if (EventChestSet* bubble = _bubble.Get()) {
        _line1 = platform::engine::ObjectRef<SceneObject>(bubble->gameObject().Find("Line1"));
        _line2 = platform::engine::ObjectRef<SceneObject>(bubble->gameObject().Find("Line2"));
    }
    // Recorded before Show can move the window under a host, since Hide puts it back here.
    _initParent = platform::engine::ObjectRef<SceneObject>(gameObject().parent());
    windowManager.RegisterWindow(*this);
    InitializeInternal();
}

void FloatingChestsWindow::MoveToNewParent(SceneObject& parent) {
    gameObject().SetParent(&parent, false);
    // SetParent has already run, so childCount includes this window: a host that had 3 children
    // now has 4, and index 3 puts it last.
    gameObject().SetSiblingIndex(parent.childCount() - 1);
    gameObject().transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    gameObject().transform().SetPosition(parent.transform().position());
}

void FloatingChestsWindow::Show(std::vector<std::any> args) {
    BaseWindow::Show(args);
    // With no arguments the default parameter has a null Window, and the overlay stays under its
    // current parent. An args[0] of another type makes any_cast throw std::bad_any_cast.
    _floatingChestsWindowParam = args.empty() ? FloatingChestsWindowParam{} : std::any_cast<FloatingChestsWindowParam>(args[0]);
    if (BaseWindow* host = _floatingChestsWindowParam.Window) MoveToNewParent(host->gameObject());
    InitializeInternal();
}

void FloatingChestsWindow::Hide() {
    BaseWindow::Hide();
    if (EventChestSet* bubble = _bubble.Get()) bubble->Close();
    if (SceneObject* home = _initParent.Get()) {
        gameObject().SetParent(home, false);
    } else {
        gameObject().SetParent(nullptr, false);
    }
}

void FloatingChestsWindow::InitializeInternal() {
    for (const auto& chest : _chests) {
        if (FloatingEventLevelChest* c = chest.Get()) c->gameObject().SetActive(false);
    }
    _currentEvents.clear();
    if (_eventManager != nullptr) {
        if (const auto events = _eventManager->GetCurrentEvents()) _currentEvents = *events;
    }
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const bool storyLevel = profile != nullptr && profile->GetTypeLevel() == save::ELevelType::Halloween;
    std::size_t widget = 0;
    // widget advances only for events that are shown, so it never passes i and _chests[widget]
    // stays in range. Outside a story level, active events StrikeFive, Halloween and one of
    // another kind skip the first two and put the third in widget 0.
    for (std::size_t i = 0; i < _currentEvents.size() && i < _chests.size(); ++i) {
        const std::shared_ptr<meta::IEvent>& event = _currentEvents[i];
        if (!event || event->GetEventState() != meta::EEventState::Active) continue;
        const meta::EEventType type = event->GetEventType();
        const bool shown = (type != meta::EEventType::StrikeFive && type != meta::EEventType::Halloween) ||
                           (type == meta::EEventType::Halloween && storyLevel);
        if (!shown) continue;
        FloatingEventLevelChest* chest = _chests[widget].Get();
        ++widget;
        if (chest == nullptr) continue;
        chest->gameObject().SetActive(true);
        // Set before Initialize, whose UpdateState may hide the chest again and clear this flag.
        chest->Enabled = true;
        chest->Initialize(event);
    }
    if (ResourcesFloatingChest* resources = _resourcesFloatingChest.Get()) resources->UpdateState();
    _timer = _bubbleHideTimeout;
}

void FloatingChestsWindow::ShowBubble(const platform::engine::Vector3& position,
                                      const std::vector<meta::ChestSetItem>& items, ChestPosition side) {
    EventChestSet* bubble = _bubble.Get();
    if (bubble == nullptr) return;
    const float x = side == ChestPosition::Right ? 1.0f : -1.0f;
    const platform::engine::Vector3 mirrored{x, -1.0f, 1.0f};
    bubble->gameObject().transform().SetLocalScale(mirrored);
    // The lines lie under the bubble, so the same scale on them cancels its flip: for Left, -1
    // times -1 gives 1 on x, and likewise on y.
    for (SceneObject* line : {_line1.Get(), _line2.Get()}) {
        if (line != nullptr) line->transform().SetLocalScale(mirrored);
    }
    // Closed first, so a bubble still open for another chest starts afresh with the new place,
    // rewards and a full timeout.
    bubble->Close();
    _timer = _bubbleHideTimeout;
    bubble->gameObject().transform().SetPosition(position);
    bubble->SetRewards(items);
    bubble->Open();
}

void FloatingChestsWindow::Update() {
    EventChestSet* bubble = _bubble.Get();
    if (bubble == nullptr || !bubble->IsOpening()) return;
    // Time runs only while the bubble is open. At 0.5 seconds a frame, a timeout of 2.0 reaches 0
    // on the fourth frame and closes it.
    _timer -= platform::engine::Time::deltaTime();
    if (_timer > 0.0f) return;
    _timer = _bubbleHideTimeout;
    bubble->Close();
}

// Gives the first widget in _chests order whose Enabled flag is set, or null when none has it.
FloatingEventLevelChest* FloatingChestsWindow::GetCurrentEventChest() const {
    for (const auto& chest : _chests) {
        if (FloatingEventLevelChest* c = chest.Get(); c != nullptr && c->Enabled) return c;
    }
    return nullptr;
}

void FloatingChestsWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("Bubble", _bubble);
    fields.Field("Chests", _chests);
    fields.Field("ResourcesFloatingChest", _resourcesFloatingChest);
    fields.Field("CoinsTextBubbleMaterial", _coinsTextBubbleMaterial);
    fields.Field("ItemsTextBubbleMaterial", _itemsTextBubbleMaterial);
    fields.Field("_bubbleHideTimeout", _bubbleHideTimeout);
}

}  // namespace ui
