#pragma once
// The cancel buttons over held targets (a clamped button a worker keeps
// pressed), at most one per task target. Spawn shows one for the target
// (a second Spawn keeps the one); Remove takes it away. A button goes when
// its target's task leaves the task lists (TaskRemovedSignal), when its
// target is gone, and at the level's end (GameOver, Victory).

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/cancel/CancelButton.h"
#include "ui/hud/cancel/ICancelButtonManager.h"

#include <vector>

namespace level {
class ITaskTarget;
struct TaskRemovedSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}

namespace ui {

class CancelButtonManager : public ICancelButtonManager,
                            public platform::di::IInitializable,
                            public platform::di::IDisposable {
public:
    using Interfaces =
        platform::di::Interfaces<ICancelButtonManager, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<CancelButton::Pool&, platform::signals::SignalBus&>;

    CancelButtonManager(CancelButton::Pool& cancelButtonPool, platform::signals::SignalBus& signalBus)
        : _signalBus(signalBus), _cancelButtonPool(cancelButtonPool) {}

    void Initialize() override;
    void Dispose() override;

    void Spawn(level::ITaskTarget& target) override;
    void Remove(level::ITaskTarget& target) override;
    bool IsShown(const level::ITaskTarget& target) const { return ButtonOf(target) != nullptr; }
    CancelButton* ButtonOf(const level::ITaskTarget& target) const;
    std::size_t ButtonCount() const { return _cancelButtons.size(); }

private:
    struct Entry {
        platform::engine::ObjectRef<level::ITaskTarget> Target;
        const level::ITaskTarget* Raw = nullptr;
        CancelButton* Button = nullptr;
    };

    void OnTaskRemoved(const level::TaskRemovedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void RemoveAt(std::size_t index);
    void DropGone();

    platform::signals::SignalBus& _signalBus;
    CancelButton::Pool& _cancelButtonPool;
    std::vector<Entry> _cancelButtons;
};

}  // namespace ui
