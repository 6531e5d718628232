#pragma once
// What the boot components share: a loading text in the device's language
// and a progress bar filled while the first scene loads. Runs before any
// container, so it makes its own LocalizationSystem.
//
// Designer fields (scene data): "LocalizationAssets" (as in the localisation
// installer asset: [{"Asset": "en", "DefaultSize": 36}, ...], files of
// content/texts/), "DefaultLocalizationId" (ELanguage, EN), "LoadingText" (the
// path, below this object, of an object with a ui Text; "" for none),
// "LoadingTextLocKit" (text key, "ui.window.loadinglevel.loading"), "Filler"
// (path of an object with a ui Image; "" for none), "_startProgress" (load
// progress that counts as an empty bar, 0) and "SceneName" ("empty").
//
// Awake makes and initialises the localisation (an unreadable text file is
// logged and the key itself shows), puts the localised loading text into the
// Text and empties the Filler. LoadFirstScene loads SceneName replacing the
// current scenes and, each frame until that load is done, fills the Filler
// with (progress - _startProgress) / (1 - _startProgress); a scene that
// cannot load is a broken install (BrokenInstall).

#include "app/text/LocalizationSystem.h"
#include "app/text/LocalizationSystemInstaller.h"
#include "core/enums/ELanguage.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace app {

class BootLoadingScreen : public platform::engine::Behaviour {
public:
    std::vector<LocalizationAssetReference> LocalizationAssets;
    core::ELanguage DefaultLocalizationId = core::ELanguage::EN;
    std::string LoadingText;
    std::string LoadingTextLocKit = "ui.window.loadinglevel.loading";
    std::string Filler;
    float _startProgress = 0.0f;
    std::string SceneName = "empty";

    void ReadFields(const nlohmann::json& fields) override;

    const LocalizationSystem* localizationSystem() const { return _localizationSystem.get(); }
    platform::ui::Text* loadingText() const { return _loadingText.Get(); }
    platform::ui::Image* filler() const { return _filler.Get(); }

    // The bar's fill for a load progress (0..1, also when _startProgress is 1).
    static float FillFor(float progress, float startProgress);

protected:
    BootLoadingScreen();
    // Copies the designer fields; the copy wakes on its own.
    BootLoadingScreen(const BootLoadingScreen& other);
    ~BootLoadingScreen() override;

    void Awake() override;
    platform::routines::Routine LoadFirstScene();

private:
    std::unique_ptr<LocalizationSystem> _localizationSystem;
    platform::engine::ObjectRef<platform::ui::Text> _loadingText;
    platform::engine::ObjectRef<platform::ui::Image> _filler;
};

}  // namespace app
