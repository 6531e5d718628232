#pragma once
// The level scene's booster installer: the scene's BoosterSceneHandler (the
// boosters applied to this level, read by the map objects) and the show that
// plays them (BoosterSceneShow, with the project's "BoostersSettings"
// records), the fireworks strike (FireworksStrikeHandler, with the rockets'
// stand-in when the scene has no rockets yet), the effects of the
// quick-resources, super-worker and acceleration bonuses (their handlers); a
// tap-resource template, when given, goes to the strike (as "TapResource"),
// the production van and its sub-level handler. Declares the upgrade
// flights' FXUpgradeBuildingSignal, which the interaction bars follow.
// With the live events' two item templates it also binds the level's
// EventLevelHandler and declares EventLevelUpdatedSignal.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <optional>
#include <utility>

namespace meta {

class BoosterSceneHandlerInstaller : public platform::di::Installer {
public:
    BoosterSceneHandlerInstaller() = default;
    explicit BoosterSceneHandlerInstaller(platform::engine::Template tapResourcePrefab)
        : _tapResourcePrefab(std::move(tapResourcePrefab)) {}
    BoosterSceneHandlerInstaller(platform::engine::Template tapResourcePrefab, platform::engine::Template eventItemPrefab,
                                 platform::engine::Template evidencePrefab)
        : _tapResourcePrefab(std::move(tapResourcePrefab)),
          _eventItemPrefab(std::move(eventItemPrefab)),
          _evidencePrefab(std::move(evidencePrefab)) {}

    void InstallBindings() override;

private:
    std::optional<platform::engine::Template> _tapResourcePrefab;
    std::optional<platform::engine::Template> _eventItemPrefab;
    std::optional<platform::engine::Template> _evidencePrefab;
};

}  // namespace meta
