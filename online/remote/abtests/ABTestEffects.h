#pragma once
// What the tests' effects reach through the container when they run.

namespace platform::di {
class DiContainer;
}
namespace save {
class ISaveStorage;
}

namespace online::abtest_effects {

// The save manager's active profile; nullptr when there is none (or no save manager).
save::ISaveStorage* ActiveProfile(platform::di::DiContainer& container);
// Fires LevelGroupChangedSignal on the container's bus.
void LevelGroupChanged(platform::di::DiContainer& container);

}  // namespace online::abtest_effects
