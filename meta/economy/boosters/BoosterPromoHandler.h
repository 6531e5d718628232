#pragma once
// The promo boosters: (type, level) pairs granted for one level, in grant
// order (a pair may repeat). The handler reads its record from the profile
// when it starts and after a save reload, so a write-back never drops saved
// pairs; SaveSettings writes the record back (the profile is stored with
// its next save). Every change fires PromoBoosterUpdatedSignal.

#include "core/enums/BoosterType.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace meta {

struct PromoBoosterUpdatedSignal {};

class BoosterPromoHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct PromoBooster {
        core::BoosterType Type = core::BoosterType::None;
        std::int32_t Level = 0;
        friend bool operator==(const PromoBooster&, const PromoBooster&) = default;
    };
    struct Settings {
        std::vector<PromoBooster> promoBoosters;
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager*>;
    explicit BoosterPromoHandler(platform::signals::SignalBus& bus, save::ISaveManager* saveManager = nullptr);

    void Initialize() override;
    void Dispose() override { _reload.Reset(); }

    void SetPromoBooster(core::BoosterType type, int level);
    void RemovePromoBooster(core::BoosterType type, int level);
    std::vector<core::BoosterType> GetPromoBoosters(int level) const;
    bool CheckPromoBooster(core::BoosterType type, int level) const;
    bool CheckPromoBooster(int level) const;
    bool IsEmptyPromoBoosters() const { return _settings.promoBoosters.empty(); }
    const Settings& GetSettings() const { return _settings; }
    // A missing record is ignored.
    void SetSettings(const std::optional<Settings>& settings);
    // Writes the record to the profile.
    void SaveSettings();

private:
    void Load();

    platform::signals::SignalBus& _bus;
    save::ISaveManager* _saveManager;
    Settings _settings;
    platform::signals::SubscriptionToken _reload;
};

}  // namespace meta
