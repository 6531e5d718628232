#pragma once
// The level's effect player. A caller names an effect template and a
// position provider (and may give a timeout in seconds; 0 or less is none);
// the player spawns an effect of that template from its pool, starts it,
// lists it, and returns it to the pool once it no longer counts as playing,
// at most one effect per frame, in list order. The caller gets a handle to
// the running effect and may stop it; it reads nullptr once the effect is
// pooled. Effects are not held by the game's pause.
//
// Templates named by designer data are found among the warmed-up ones by
// name, else read once from <content>/prefabs/fx/<name>.json; a name that
// has neither is logged once as a content error and plays nothing.
//
// Protocol: made with the level scene's context; Initialize warms the pool
// up for every listed template, Tick returns finished effects, Dispose
// returns every listed effect and clears the pool. While the developer
// command hides the interface (OnDevHideUI(true), also reached through
// DevHideUISignal where that is declared) every running effect is stopped
// and returned, and Play plays nothing. Main thread only.

#include "core/pools/CustomPrefabPool.h"
#include "fx/effects/player/FXPlayable.h"
#include "fx/effects/player/FXPlayableRef.h"
#include "fx/effects/player/FXPlayableTemplates.h"
#include "fx/effects/player/IPositionProvider.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace fx {

class FXPlayer : public platform::di::IInitializable, public platform::di::ITickable, public platform::di::IDisposable {
public:
    using Pool = core::CustomPrefabPool<FXPlayable::Settings, FXPlayable>;
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<const FXPlayableTemplates&, Pool&, platform::signals::SignalBus&>;
    FXPlayer(const FXPlayableTemplates& templateList, Pool& memoryPool, platform::signals::SignalBus& signalBus);
    ~FXPlayer() override;

    FXPlayableRef Play(const platform::engine::Template& effectTemplate, std::shared_ptr<IPositionProvider> target,
                       float timeout);
    // By designer name; nothing for an empty or unknown name.
    FXPlayableRef Play(std::string_view templateName, std::shared_ptr<IPositionProvider> target, float timeout);
    // At a fixed point.
    FXPlayableRef Play(std::string_view templateName, const platform::engine::Vector3& position, float timeout);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;
    void OnDevHideUI(bool hide);

    // The effects out of the pool, in spawn order.
    const std::vector<platform::engine::ObjectRef<FXPlayable>>& Playables() const { return _playableList; }

private:
    const platform::engine::Template* FindTemplate(std::string_view templateName);
    void Return(const platform::engine::ObjectRef<FXPlayable>& playable);

    std::vector<platform::engine::Template> _templateList;
    Pool& _memoryPool;
    platform::signals::SignalBus& _signalBus;
    std::vector<platform::engine::ObjectRef<FXPlayable>> _playableList;
    // Templates by designer name; an empty optional for a name that has none.
    std::map<std::string, std::optional<platform::engine::Template>, std::less<>> _byName;
    platform::signals::SubscriptionToken _devHideUIToken;
    bool _devHideUI = false;
};

}  // namespace fx
