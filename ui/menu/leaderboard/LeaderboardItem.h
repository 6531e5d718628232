#pragma once
// One player's row of the leaderboard page's players and friends boards:
// rank, name, clan, level and medals; the signed-in player's own row is
// tinted green. Names come from other players and show as plain text.
//
// Protocol: the pools spawn a row with an entry (Reinitialize, which the
// fill routine also calls to refill a row in place) and return it
// (Despawned). While spawned the level caption follows the language.

#include "online/backend/records/LeaderBoardPlayerDescription.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace online {
class BackendManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class LeaderboardItem : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "LeaderboardItem";
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;

    class Pool : public platform::di::ComponentMemoryPool<LeaderboardItem, online::LeaderBoardPlayerEntry> {
    protected:
        void OnDespawned(LeaderboardItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };
    // The friends board's pool: the same rows, bound on their own.
    class FacebookPool : public platform::di::ComponentMemoryPool<LeaderboardItem, online::LeaderBoardPlayerEntry> {
    protected:
        void OnDespawned(LeaderboardItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(platform::signals::SignalBus& signalBus, core::ILocalizationSystem* localizationSystem,
                   online::BackendManager* backendManager);

    void Reinitialize(const online::LeaderBoardPlayerEntry& description);
    void Despawned();
    void Dispose() override;

    const online::LeaderBoardPlayerEntry& Description() const { return _description; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void Localize();

    platform::engine::ObjectRef<platform::ui::Text> _number;
    platform::engine::ObjectRef<platform::ui::Text> _name;
    platform::engine::ObjectRef<platform::ui::Text> _team;
    platform::engine::ObjectRef<platform::ui::Text> _levelLabel;
    platform::engine::ObjectRef<platform::ui::Text> _level;
    platform::engine::ObjectRef<platform::ui::Text> _medalCount;
    platform::engine::ObjectRef<platform::ui::Image> _back;

    online::LeaderBoardPlayerEntry _description;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    online::BackendManager* _backendManager = nullptr;
    platform::signals::SubscriptionToken _localized;
    bool _subscribed = false;
};

}  // namespace ui
