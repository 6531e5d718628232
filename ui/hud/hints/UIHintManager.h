#pragma once
// The level's owner of the hint bubbles on screen: at most one per provider.
// GetHint takes away the first shown bubble of the same type (need-water
// signs excepted: several may stand) and the provider's own, spawns a new
// one at the provider, records and fades it in; the caller fills it.
// Removal takes the entry out at once and fades the bubble out, returning it
// to the pool when the fade ends (fast removals over 0.05 s, the others over
// 0.3 s). Everything goes at GameOver or Victory and on HideAllHintSignal
// (when declared). Removals of what is not on screen do nothing.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "ui/hud/hints/UIHint.h"
#include "ui/hud/hints/UIHintType.h"

#include <memory>
#include <utility>
#include <vector>

namespace app {
struct GameStateChangedSignal;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

class IHintProvider;

class UIHintManager : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<UIHint::Pool&, platform::signals::SignalBus&>;

    UIHintManager(UIHint::Pool& hintPool, platform::signals::SignalBus& signalBus);

    virtual UIHint& GetHint(IHintProvider& provider, UIHintType type);
    virtual UIHint* GetActiveHint(const IHintProvider& provider) const;
    virtual void RemoveHint(UIHintType type);
    virtual void RemoveHint(const IHintProvider& provider);
    virtual void RemoveHint(const IHintProvider& provider, const UIHint& hint);
    virtual void RemoveHint(const UIHint& hint);
    virtual void RemoveAllHint();

    void Initialize() override;
    void Dispose() override;
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);

    int ShownCount() const { return static_cast<int>(_currentHints.size()); }

private:
    using Entry = std::pair<const IHintProvider*, UIHint*>;
    UIHint& Show(IHintProvider& provider, UIHintType type);
    UIHint* Find(const IHintProvider& provider) const;
    void TakeFirstOfType(UIHintType type);
    // The entry of the provider (fast fade), of the hint (fade), or of both.
    void Take(const IHintProvider* provider, const UIHint* hint);
    void TakeAll();
    void Listen(bool on);
    // Fades the bubble out and returns it to the pool at the end, unless it
    // has been returned meanwhile.
    void Fade(UIHint& hint, bool fast);

    std::vector<Entry> _currentHints;  // in order of showing
    // Fade-outs that end after the manager (and its pool) are gone do nothing.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    UIHint::Pool& _hintPool;
    platform::signals::SignalBus& _signalBus;
};

}  // namespace ui
