#pragma once
// The menu's live-event windows (the collect-item window, the five-streak
// window and the map it hands its event to, the seasonal story's briefing) from their shipped templates,
// constructed and initialised by hand over a standalone menu manager, for
// the tests of the code that opens them. The host must read the repository's
// content folder; the window components are registered when it lacks them.
// The windows are disposed and destroyed with this object.

#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/strike5/EventStrike5MapWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/events/story/EventHalloweenBriefingWindow.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

class EventWindowsByHand {
public:
    EventWindowsByHand(platform::engine::Host& host, platform::signals::SignalBus& bus, StandaloneWindows& windows,
                       online::INetworkTimeManager* clock) {
        if (!host.Components().Contains("RectTransform")) platform::ui::RegisterComponents(host.Components());
        ui::RegisterWindowComponents(host.Components());
        Declare<app::LocalizationChangedSignal>(bus);
        Declare<app::GameStateChangedSignalPtr>(bus);
        Declare<app::SceneLoadedSignal>(bus);
        Declare<ui::WindowShowSignal>(bus);
        Declare<ui::WindowHideSignal>(bus);
        collect = &Make<ui::EventCollectWindow>("ui/windows/events/EventCollectWindow");
        streak = &Make<ui::EventStrike5Window>("ui/windows/events/EventStrike5Window");
        map = &Make<ui::EventStrike5MapWindow>("ui/windows/events/EventStrike5MapWindow");
        briefing = &Make<ui::EventHalloweenBriefingWindow>("ui/windows/events/EventHalloweenBriefingWindow");
        for (ui::EventWindow* window : {static_cast<ui::EventWindow*>(collect), static_cast<ui::EventWindow*>(streak)}) {
            window->BaseWindow::Construct(bus, nullptr, windows.common, &windows.menu, nullptr, nullptr, nullptr,
                                          nullptr);
            window->EventWindow::Construct(windows.menu, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           clock);
        }
        streak->Construct(nullptr, nullptr);
        map->BaseWindow::Construct(bus, nullptr, windows.common, &windows.menu, nullptr, nullptr, nullptr, nullptr);
        map->Construct(windows.menu, clock, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        briefing->BaseWindow::Construct(bus, nullptr, windows.common, &windows.menu, nullptr, nullptr, nullptr, nullptr);
        briefing->EventHalloweenWindow::Construct(windows.menu);
        briefing->Construct(nullptr, nullptr, nullptr, clock);
        collect->Initialize();
        streak->Initialize();
        map->Initialize();
        briefing->Initialize();
    }
    ~EventWindowsByHand() {
        for (auto& window : _windows) {
            if (ui::BaseWindow* alive = window.Get()) alive->Dispose();
        }
        for (auto& root : _roots) {
            if (platform::engine::SceneObject* object = root.Get()) platform::engine::Object::DestroyImmediate(object);
        }
    }
    EventWindowsByHand(const EventWindowsByHand&) = delete;
    EventWindowsByHand& operator=(const EventWindowsByHand&) = delete;

    ui::EventCollectWindow* collect = nullptr;
    ui::EventStrike5Window* streak = nullptr;
    ui::EventStrike5MapWindow* map = nullptr;
    ui::EventHalloweenBriefingWindow* briefing = nullptr;

private:
    // The signals the windows hear, where the test's own installers left them out.
    template <class TSignal>
    static void Declare(platform::signals::SignalBus& bus) {
        if (!bus.IsDeclared<TSignal>()) bus.DeclareSignal<TSignal>();
    }
    template <class W>
    W& Make(const std::string& templatePath) {
        auto& root = platform::engine::Object::Instantiate(platform::engine::Template::Load(templatePath));
        _roots.emplace_back(&root);
        W* window = root.GetComponent<W>();
        if (window == nullptr) throw std::runtime_error(templatePath + " holds no window of its kind");
        _windows.emplace_back(window);
        return *window;
    }

    std::vector<platform::engine::ObjectRef<platform::engine::SceneObject>> _roots;
    std::vector<platform::engine::ObjectRef<ui::BaseWindow>> _windows;
};

}  // namespace test_support
