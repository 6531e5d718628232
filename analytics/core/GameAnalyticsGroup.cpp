/*
 * Expands the list of operations into one method each, which asks the filter for its slot and then
 * calls the sinks in order. The general filter accepts any arguments at compile time. Slots 11 and
 * 12 have their own filters, which look at the pack source.
 */
#include "analytics/core/GameAnalyticsGroup.h"

#include <utility>

namespace analytics {

namespace {

// Which calls of an operation reach the sinks: all, except downloads of packs
// that came from the device's cache.
template <int Slot>
struct FanOutFilter {
    template <class... Arguments>
    static constexpr bool Accepts(const Arguments&...) {
        return true;
    }
};

// The slot must match the number the .def gives the operation with these arguments, since the slot
// alone selects the filter.
template <>
struct FanOutFilter<11> {
    static bool Accepts(double, ui::LevelPackType, online::EPackSource source, const std::string&,
                        const std::string&) {
        return source == online::EPackSource::Network;
    }
};

template <>
struct FanOutFilter<12> {
    static bool Accepts(ui::LevelPackType, double, const std::string&, online::EPackSource source,
                        const std::string&, const std::string&) {
        return source == online::EPackSource::Network;
    }
};

}  // namespace

GameAnalyticsGroup::GameAnalyticsGroup(std::vector<IGameAnalytics*> analyticSystems)
    : _analyticSystems(std::move(analyticSystems)) {}

// ARGS brings its own parentheses, so one macro argument serves both the filter call and the sink
// call.
#define ANALYTICS_OPERATION(SLOT, KIND, NAME, PARAMS, ARGS)                \
    void GameAnalyticsGroup::NAME PARAMS {                                 \
        if (!FanOutFilter<SLOT>::Accepts ARGS) return;                     \
        for (IGameAnalytics* system : _analyticSystems) system->NAME ARGS; \
    }
#include "analytics/core/GameAnalyticsOperations.def"
#undef ANALYTICS_OPERATION

}  // namespace analytics
