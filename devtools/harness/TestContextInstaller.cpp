/*
 * Copies the level scene's context template under an inactive holder and feeds its installers to
 * the container, and separately replaces the level settings binding with one fixed record. The
 * public entry owns the holder and its cleanup on failure, while the private Install walks the
 * three groups of installers in order. Both paths work directly on the container passed in and
 * keep no state of their own. The settings can only be swapped after something has prepared the
 * container that is to hold them.
 */
#include "devtools/harness/TestContextInstaller.h"

#include "devtools/harness/TestLevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsJson.h"
#include "platform/engine/host/Application.h"

#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/di/InstallerComponent.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace devtools {

using platform::engine::Object;
using platform::engine::SceneObject;

namespace {

// Applied to a reference to a polymorphic object, typeid gives the dynamic type, so an installer
// derived from a listed type still runs.
bool IsLeftOut(const platform::di::Installer& installer, const std::vector<std::type_index>& leaveOut) {
    return std::find(leaveOut.begin(), leaveOut.end(), std::type_index(typeid(installer))) != leaveOut.end();
}

// Keeps a record name inside its folder: "level_12" passes, while "", "..", "a/b" and "a\b" are
// refused on every platform.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

void TestContextInstaller::InstallContext(platform::di::DiContainer& container,
                                          const std::vector<std::type_index>& leaveOut) {
    const platform::engine::Template context = platform::engine::Template::Load(kContextTemplate);
    // Kept under an inactive holder beside the container's objects: nothing of
    // the template wakes, and its installers live as long as the container's
    // objects (bindings may refer to their fields).
    SceneObject& holder = SceneObject::Create("TestContextTemplate");
    holder.SetActive(false);
    if (SceneObject* parent = container.DefaultParent()) holder.transform().SetParent(&parent->transform());
    try {
        Install(container, Object::Instantiate(context, &holder), leaveOut);
    } catch (...) {
        // When an installer throws, the holder goes at once together with the template copy below
        // it, and the caller gets the original exception.
        Object::DestroyImmediate(&holder);
        throw;
    }
}

// Order matters here, because a later group may build on bindings made by an earlier one. The
// leave-out list is applied to each group by the same exact type test.
void TestContextInstaller::Install(platform::di::DiContainer& container, SceneObject& root,
                                   const std::vector<std::type_index>& leaveOut) {

    for (int i = 0; i < root.childCount(); ++i) {
        const SceneObject& child = root.GetChild(i);
        const auto* original = child.GetComponent<platform::di::InstallerComponent>();
        // The test uses the template's own child, so a left-out installer is never copied.
        // Children without an installer component are passed over too.
        if (original == nullptr || IsLeftOut(*original, leaveOut)) continue;
        // The copy goes under the default parent instead of the inactive holder, and it is the
        // copy's component that gets installed, not the template's.
        SceneObject& copy = Object::Instantiate(child, container.DefaultParent());
        container.Install(*copy.GetComponent<platform::di::InstallerComponent>());
    }
    for (auto* installer : root.GetComponents<platform::di::InstallerComponent>()) {
        if (!IsLeftOut(*installer, leaveOut)) container.Install(*installer);
    }
    const auto* sceneContext = root.GetComponent<platform::di::SceneContext>();
    if (sceneContext == nullptr || sceneContext->InstallerNames().empty()) return;
    platform::di::ProjectContext* project = platform::di::ProjectContext::Find();
    // Checked only once there are names to install, so a context that names none works without a
    // project context.
    if (project == nullptr) {
        throw platform::di::DiException("the test context names installers but no project context gives a registry");
    }
    for (const std::string& name : sceneContext->InstallerNames()) {
        // This instance is created only to learn the type behind the name; the install below goes
        // by name again.
        if (IsLeftOut(*project->Installers().Create(name), leaveOut)) continue;
        container.Install(name);
    }
}

void TestContextInstaller::RebindLevelSettingsTo(platform::di::DiContainer& container, std::string_view resourceName) {
    if (!IsPlainFileName(resourceName)) {
        throw std::invalid_argument("level settings \"" + std::string(resourceName) + "\" is not a plain file name");
    }
    const auto file =
        platform::engine::Application::streamingAssetsPath() / "levelsettings" / (std::string(resourceName) + ".json");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // A missing file reads as empty text, which fails as JSON naming the file.
    level::LevelSettings record = platform::json::FromJsonText<level::LevelSettings>(text.str(), file.generic_string());
    // The record is already parsed here, so a bad name or unreadable JSON throws while the earlier
    // binding still stands.
    container.Unbind<level::ILevelSettingsProvider>();
    // The lambda owns the record, which therefore outlives this call; the provider receives a copy
    // of it, as the capture is const inside the lambda.
    container.Bind<level::ILevelSettingsProvider>()
        .FromMethod([record = std::move(record)] {
            auto provider = std::make_unique<TestLevelSettingsProvider>();
            provider->SetProvidedLevelSettings(record);
            return provider;
        })
        .AsSingle();
}

}  // namespace devtools
