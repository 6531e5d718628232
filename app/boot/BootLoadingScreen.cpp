/*
 * Prepares and drives a loading display whose text and bar are both optional. ReadFields takes the
 * settings from scene data, Awake uses them to build the localisation and find the two widgets,
 * and LoadFirstScene polls an asynchronous load once a frame and maps its progress to the bar. The
 * widgets are held by weak reference, so each use fetches the pointer again and skips a widget
 * that is gone.
 */
#include "app/boot/BootLoadingScreen.h"

#include "app/scenes/BrokenInstall.h"
#include "core/logging/LogSystem.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/routines/Waits.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

#include <cmath>
#include <exception>

namespace app {

BootLoadingScreen::BootLoadingScreen() = default;
// The localisation system and both widget references are left out: the first has a single owner,
// the others would point at the source's widgets. Awake fills them for the copy.
BootLoadingScreen::BootLoadingScreen(const BootLoadingScreen& other)
    : Behaviour(other),
      LocalizationAssets(other.LocalizationAssets),
      DefaultLocalizationId(other.DefaultLocalizationId),
      LoadingText(other.LoadingText),
      LoadingTextLocKit(other.LoadingTextLocKit),
      Filler(other.Filler),
      _startProgress(other._startProgress),
      SceneName(other.SceneName) {}
BootLoadingScreen::~BootLoadingScreen() = default;

void BootLoadingScreen::ReadFields(const nlohmann::json& fields) {
    using platform::engine::ReadField;
    ReadField(fields, "LocalizationAssets", LocalizationAssets);
    ReadField(fields, "DefaultLocalizationId", DefaultLocalizationId);
    ReadField(fields, "LoadingText", LoadingText);
    ReadField(fields, "LoadingTextLocKit", LoadingTextLocKit);
    ReadField(fields, "Filler", Filler);
    ReadField(fields, "_startProgress", _startProgress);
    ReadField(fields, "SceneName", SceneName);
}

float BootLoadingScreen::FillFor(float progress, float startProgress) {
    // A bar that starts full of nothing at 1 would divide by zero: it fills when the load ends.
    if (startProgress >= 1.0f) return progress >= 1.0f ? 1.0f : 0.0f;
    // With a start of 0.2, a load progress of 0.6 gives 0.4 / 0.8 = 0.5, and 1 gives a full bar.
    return (progress - startProgress) / (1.0f - startProgress);
}

void BootLoadingScreen::Awake() {
    // Stays empty when loading throws, so the localisation system below is still created and can
    // be asked for the text.
    std::vector<LocalizationSystem::LocalizationAssetParams> assets;
    try {
        LocalizationSystemSettings settings;
        settings.DefaultLanguage = DefaultLocalizationId;
        settings.LocalizationAssets = LocalizationAssets;
        assets = LocalizationSystemInstaller::LoadAssets(settings, platform::engine::Application::streamingAssetsPath(),
                                                         platform::engine::Application::systemLanguage());
    } catch (const std::exception& error) {
        core::LogSystem::LogStatic(core::ELogType::Exception, "[" + name() + "] " + error.what());
    }
    _localizationSystem = std::make_unique<LocalizationSystem>(DefaultLocalizationId, assets);
    _localizationSystem->Initialize();

    // An empty path is skipped without a log; a missing object and an object without a Text both
    // end as null and are logged alike.
    if (!LoadingText.empty()) {
        platform::engine::SceneObject* object = gameObject().Find(LoadingText);
        _loadingText = object != nullptr ? object->GetComponent<platform::ui::Text>() : nullptr;
        if (_loadingText.Get() == nullptr) core::LogSystem::Error("[" + name() + "] no Text at \"" + LoadingText + "\"");
    }
    if (!Filler.empty()) {
        platform::engine::SceneObject* object = gameObject().Find(Filler);
        _filler = object != nullptr ? object->GetComponent<platform::ui::Image>() : nullptr;
        if (_filler.Get() == nullptr) core::LogSystem::Error("[" + name() + "] no Image at \"" + Filler + "\"");
    }
    if (platform::ui::Text* text = _loadingText.Get()) text->SetText(_localizationSystem->_(LoadingTextLocKit));
    if (platform::ui::Image* bar = _filler.Get()) bar->SetFillAmount(0.0f);
}

platform::routines::Routine BootLoadingScreen::LoadFirstScene() {
    const auto load = platform::engine::Scenes::LoadSceneAsync(SceneName);
    while (!load->isDone()) {
        if (platform::ui::Image* bar = _filler.Get()) bar->SetFillAmount(FillFor(load->progress(), _startProgress));
        co_await platform::routines::NextFrame();
    }
    // The loop ends before showing the last progress, so the bar is set once more; for a load that
    // is done at once this is the only update.
    if (platform::ui::Image* bar = _filler.Get()) bar->SetFillAmount(FillFor(load->progress(), _startProgress));
    // Tested only after the loop, so a failure is reported once, with the load's own error text.
    if (load->failed()) {
        BrokenInstall::Report("[" + name() + "] The first scene \"" + SceneName + "\" cannot load: " + load->error());
    }
}

}  // namespace app
