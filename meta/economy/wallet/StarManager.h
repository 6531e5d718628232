#pragma once
// The star count towards the star chest, kept in memory and written into the
// profile ("star_count") on every change, announced with StarsUpdatedSignal;
// it reaches storage with the next save of the profile. The appear count
// ("star_appear_count") is the count last shown to the player.

#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"
#include "save/NeighbourSignals.h"

#include <cstdint>

namespace platform::signals {
class SignalBus;
}

namespace meta {

using save::StarsUpdatedSignal;

class StarManager final : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&,
                                        platform::di::Id<"MaxCountStar", std::int32_t*>>;
    StarManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                std::int32_t* maxCountStar = nullptr);

    void Initialize() override;

    // Reads the profile again.
    std::int32_t GetCount();
    bool HasCount(std::int32_t count) { return GetCount() >= count; }
    std::int32_t GetMaxCount() const { return _maxCountStar; }
    // Saturated at the 32-bit limit; a negative count is ignored (logged).
    void Increase(std::int32_t count);
    // Not below 0; a negative count is ignored (logged).
    void Decrease(std::int32_t count);
    std::int32_t GetAppearQueue() const;
    void FlushAppearQueue();

private:
    void Write();

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    std::int32_t _maxCountStar = 10;
    std::int32_t _count = 0;
};

}  // namespace meta
