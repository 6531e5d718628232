#pragma once
// A window double for the tests of a window's callers: it answers for a class
// name (Show<T>, Hide<T>, IsShowingWindow<T> find it under T::ClassName), shows
// and hides at once, records the arguments it was last shown with, and fires
// the show and hide signals on the bus it is given, as a real window does.
//
// RecordingWindowIn makes one per manager and class name, registered with that
// manager on first use and firing on the bus the test gives (the bus of the
// container the manager lives in, or a scene's below it); it goes with the
// manager. The manager shows only what is registered, so a fixture registers
// the doubles of every class the code under test may show before it runs.

#include "platform/signals/SignalBus.h"
#include "ui/windows/base/IWindow.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <initializer_list>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace test_support {

class RecordingWindow : public ui::IWindow {
public:
    explicit RecordingWindow(std::string windowClass, platform::signals::SignalBus* bus = nullptr)
        : _windowClass(std::move(windowClass)), _bus(bus) {}

    std::string_view WindowClass() const override { return _windowClass; }
    bool IsShowing() const override { return _isShowing; }
    const std::vector<std::any>& Args() const { return _args; }
    int ShowCount() const { return _showCount; }

    void SetBus(platform::signals::SignalBus* bus) { _bus = bus; }
    bool AllowsBackButton() const { return _allowsBackButton; }
    void SetAllowsBackButton(bool allows) { _allowsBackButton = allows; }
    bool IsBlur() const { return _isBlur; }
    void SetBlur(bool blur) { _isBlur = blur; }
    bool IsHideMenuUIOnShow() const override { return _isHideMenuUIOnShow; }
    void SetHideMenuUIOnShow(bool hide) { _isHideMenuUIOnShow = hide; }
    bool IsHideGamePlayUIOnShow() const override { return _isHideGamePlayUIOnShow; }
    void SetHideGamePlayUIOnShow(bool hide) { _isHideGamePlayUIOnShow = hide; }

    // Sets the state without signals (a window left showing by a scene).
    void SetShowing(bool showing, std::vector<std::any> args = {}) {
        _isShowing = showing;
        if (showing) _args = std::move(args);
    }

    void Show(std::vector<std::any> args) override {
        SetShowing(true, std::move(args));
        ++_showCount;
        if (_bus != nullptr) {
            _bus->TryFire(ui::WindowShowSignal{this, _isBlur, _isHideMenuUIOnShow, _isHideGamePlayUIOnShow});
        }
    }
    void Hide() override {
        SetShowing(false);
        if (_bus != nullptr) _bus->TryFire(ui::WindowHideSignal{this});
    }
    bool CanBeClosed() const override { return true; }
    bool OnBackButton() override { return _allowsBackButton; }
    bool IsBlurOnShow() const override { return _isBlur; }

private:
    std::string _windowClass;
    platform::signals::SignalBus* _bus = nullptr;
    bool _isShowing = false;
    bool _allowsBackButton = true;
    bool _isBlur = false;
    bool _isHideMenuUIOnShow = false;
    bool _isHideGamePlayUIOnShow = false;
    int _showCount = 0;
    std::vector<std::any> _args;
};

namespace recording_windows_detail {

struct Held {
    std::weak_ptr<const void> managerLife;
    const ui::WindowManager* manager = nullptr;
    std::unique_ptr<RecordingWindow> window;
};

inline std::vector<Held>& HeldWindows() {
    static std::vector<Held> held;
    // A window goes with its manager; a later manager at the same address starts empty.
    std::erase_if(held, [](const Held& entry) { return entry.managerLife.expired(); });
    return held;
}

}  // namespace recording_windows_detail

// The recording window answering for `windowClass` in `manager`, or nullptr.
inline RecordingWindow* FindRecordingWindowIn(const ui::WindowManager& manager, std::string_view windowClass) {
    for (auto& entry : recording_windows_detail::HeldWindows()) {
        if (entry.manager == &manager && entry.window->WindowClass() == windowClass) return entry.window.get();
    }
    return nullptr;
}

// The recording window answering for `windowClass` in `manager`, made (a
// TWindow, a RecordingWindow by default) firing on `bus` and registered there
// on first use.
template <class TWindow = RecordingWindow>
TWindow& RecordingWindowIn(ui::WindowManager& manager, platform::signals::SignalBus& bus,
                           std::string_view windowClass) {
    static_assert(std::is_base_of_v<RecordingWindow, TWindow>);
    if (RecordingWindow* found = FindRecordingWindowIn(manager, windowClass)) return dynamic_cast<TWindow&>(*found);
    std::unique_ptr<TWindow> made;
    if constexpr (std::is_same_v<TWindow, RecordingWindow>) {
        made = std::make_unique<TWindow>(std::string(windowClass));
    } else {
        made = std::make_unique<TWindow>();  // a kind of its own answers for its class
    }
    made->SetBus(&bus);
    TWindow& window = *made;
    recording_windows_detail::HeldWindows().push_back({manager.Life(), &manager, std::move(made)});
    manager.RegisterWindow(window);
    return window;
}

// The same under T::ClassName; a T itself when T is a kind of recording window.
template <class T>
auto& RecordingWindowIn(ui::WindowManager& manager, platform::signals::SignalBus& bus) {
    if constexpr (std::is_base_of_v<RecordingWindow, T>) {
        return RecordingWindowIn<T>(manager, bus, T::ClassName);
    } else {
        return RecordingWindowIn<RecordingWindow>(manager, bus, T::ClassName);
    }
}

// Registers a recording window for each class in `windowClasses` (the ones
// already there stay).
inline void RegisterRecordingWindows(ui::WindowManager& manager, platform::signals::SignalBus& bus,
                                     std::initializer_list<std::string_view> windowClasses) {
    for (std::string_view windowClass : windowClasses) RecordingWindowIn(manager, bus, windowClass);
}

}  // namespace test_support
