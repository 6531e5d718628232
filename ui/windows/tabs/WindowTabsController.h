#pragma once
// A window's strip of tabs: knows its tabs (in strip order), the current and
// the default one, switches the pages on a click and raises onTabClick,
// whose listeners read CurrentTabIndex.
//
// Protocol: the container injects it with its window (Construct: a fresh
// onTabClick). Initialize checks that exactly one tab is the default (else
// it throws, naming the strip's object) and shows the default tab without
// raising the event; the container calls it for the bound strips and
// windows call it again when they close, to reset the strip. Out-of-range
// indexes are ignored.

#include "platform/di/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace ui {

class WindowTab;

class WindowTabsController : public platform::engine::Behaviour, public platform::di::IInitializable {
public:
    void Construct(platform::signals::SignalBus& signalBus);
    void Initialize() override;

    void OnTabClick(WindowTab& tab);
    void SetCurrentTab(int index);
    void SetDefaultTab();
    void SetTabState(int tabIndex, int stateIndex);

    // Zero-based; -1 before Initialize.
    int CurrentTabIndex() const { return _currentTab - 1; }
    int DefaultTabIndex() const { return _defaultTab - 1; }
    int TabCount() const { return static_cast<int>(_windowTabs.size()); }
    WindowTab* Tab(int index) const;
    platform::engine::CallbackList<>& onTabClick() { return *_onTabClick; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    std::vector<platform::engine::ObjectRef<WindowTab>> _windowTabs;
    platform::signals::SignalBus* _signalBus = nullptr;
    std::unique_ptr<platform::engine::CallbackList<>> _onTabClick = std::make_unique<platform::engine::CallbackList<>>();
    std::int32_t _currentTab = 0;
    std::int32_t _defaultTab = 0;
};

}  // namespace ui
