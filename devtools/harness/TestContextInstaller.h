#pragma once
// Puts the level scene's context into a container a driver prepared, and
// swaps the level's designer record for a chosen one.
//
// The level scene's context is the template "GameSceneContext"
// (content/prefabs/GameSceneContext.json). Its installers run in this order:
// the installer templates (child objects of the template that carry an
// installer component: each is copied under the container's default parent
// and the copy's installer runs), the installer components on the template's
// own object, then the installers its "SceneContext" names from the
// project's installer registry. Installers whose exact type is listed to be
// left out are skipped.
//
// A level's designer record by name is <content>/levelsettings/<name>.json
// (the field form the level packs use).

#include <string_view>
#include <typeindex>
#include <vector>

namespace platform::di {
class DiContainer;
}

namespace platform::engine {
class SceneObject;
}

namespace devtools {

class TestContextInstaller {
public:
    static constexpr std::string_view kContextTemplate = "GameSceneContext";

    // DiException or SceneDocumentError when the template or a named installer is missing.
    static void InstallContext(platform::di::DiContainer& container, const std::vector<std::type_index>& leaveOut = {});
    // Binds ILevelSettingsProvider, in place of what was bound, to a
    // TestLevelSettingsProvider holding that record; the container keeps it.
    // std::invalid_argument for a name that is not a plain file name,
    // platform::json::JsonError when the record is missing or does not read.
    static void RebindLevelSettingsTo(platform::di::DiContainer& container, std::string_view resourceName);

private:
    static void Install(platform::di::DiContainer& container, platform::engine::SceneObject& root,
                        const std::vector<std::type_index>& leaveOut);
};

}  // namespace devtools
