#pragma once
// A component that can be enabled and disabled and receives the frame hooks.
//
// Order, as the Host guarantees it:
// - Awake (Component) once, when the object first becomes active in the
//   hierarchy; then OnEnable each time the behaviour becomes enabled while its
//   object is active (parents before children, components in order).
// - Start once, in the Update phase of the first frame that begins after the
//   first OnEnable, before the first Update.
// - Update and LateUpdate every frame while active and enabled and started,
//   in creation order of the behaviours.
// - OnDisable when it stops being active and enabled (children before
//   parents), and before OnDestroy.
// - OnApplicationPause/Focus/Quit for behaviours on active objects when the
//   host reports the change (Host::SetPaused, SetFocused, Application::Quit).

#include "platform/engine/objects/Component.h"

#include <cstddef>
#include <cstdint>

namespace platform::engine {

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its OnEnable has run.
    bool isActiveAndEnabled() const { return _onEnableCalled; }
    // How many times OnEnable has been called: work bound to one activation
    // (routines that stop on deactivation) compares it to tell a disable and
    // re-enable between two of its checks from an unbroken activation.
    std::uint32_t enableCount() const { return _enableCount; }

protected:
    Behaviour();
    Behaviour(const Behaviour& other);

    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults mark the behaviour when they run, and the host's
    // walks leave it out from then on; so an override must not call them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Host;
    friend struct detail::HostImpl;

    bool _enabled = true;
    bool _onEnableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    std::uint32_t _enableCount = 0;
    std::size_t _walkIndex = 0;  // position in the host's update walk
    // Where the behaviour stands in the host's list of update-list changes; kNotNoted when not there.
    static constexpr std::size_t kNotNoted = ~std::size_t{0};
    std::size_t _listChangeSlot = kNotNoted;
    bool _emptyUpdate = false;      // its Update is the empty default
    bool _emptyLateUpdate = false;  // its LateUpdate is the empty default
};

}  // namespace platform::engine
