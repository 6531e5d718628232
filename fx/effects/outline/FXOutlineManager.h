#pragma once
// The outlines of the level's map objects, at most one per outline provider.
// The interactables' outline handlers call Show (green: usable now; red:
// short of resources) and Hide; an outline's type, thickness, custom set
// and size come from the provider's settings and its place from
// GetOutlinePosition, read at every Show. Turning an object's outline green
// (new, or from red) fires OutlineShowSignal. Nothing is shown once the
// level has ended (GameOver or Victory drop every outline for good) or
// while the developer command hides the interface (hiding drops them; they
// come back as the handlers show them again).
//
// Show and Hide look the provider up in a hash map whose nodes are kept for
// reuse, so once as many outlines have been shown as are shown at once,
// neither allocates.

#include "fx/effects/outline/FXOutline.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace app {
struct GameStateChangedSignal;
}
namespace level {
class IOutlineProvider;
}

namespace fx {

class FXOutlineManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<FXOutline::Pool&, platform::signals::SignalBus&>;
    FXOutlineManager(FXOutline::Pool& outlinePool, platform::signals::SignalBus& signalBus);
    ~FXOutlineManager() override;

    void Show(level::IOutlineProvider& provider, EOutlineType type);
    void Hide(level::IOutlineProvider& provider);
    void OnDevHideUI(bool hide);
    void Dispose() override;

    // The provider's outline, or nullptr when it shows none.
    FXOutline* GetOutline(const level::IOutlineProvider& provider) const;
    std::size_t Count() const { return _outlines.size(); }

private:
    using Map = std::unordered_map<const level::IOutlineProvider*, FXOutline*>;

    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void DespawnAll();
    void Forget(Map::iterator it);

    FXOutline::Pool& _outlinePool;
    platform::signals::SignalBus& _signalBus;
    Map _outlines;
    std::vector<Map::node_type> _spareNodes;
    bool _isEnabled = true;
    bool _unspawned = false;
    platform::signals::SubscriptionToken _stateToken;
    platform::signals::SubscriptionToken _devHideToken;
};

}  // namespace fx
