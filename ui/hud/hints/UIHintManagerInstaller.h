#pragma once
// The level's hint installer asset: the pools of bubbles (5) and of rows and
// row items (2 each) from its nine templates, every instance under the HUD
// canvas child "Hints" and filled by its template installer, then the hint
// manager, the failed-tap handler, the hold handler and the sub-level
// handler, all made when the scene's container starts. Declares
// HideAllHintSignal. Reads content/settings/UIHintManagerInstaller.json;
// listed after the HUD canvas's, the task manager's and the input's
// installers, whose canvas and signals it uses.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct UIHintManagerInstallerSettings {
    std::string HintPrefab;
    std::string HintRowItemPrefab;
    std::string HintRowItemNegativePrefab;
    std::string HintRowItemMixedPrefab;
    std::string HintRowItemTextPrefab;
    std::string HintRowPrefab;
    std::string HintRowWorkerPrefab;
    std::string HintRowItemWorkerPrefab;
    std::string HintRowItemQuestionPrefab;
};
PLATFORM_JSON_RECORD(UIHintManagerInstallerSettings, HintPrefab, HintRowItemPrefab, HintRowItemNegativePrefab,
                     HintRowItemMixedPrefab, HintRowItemTextPrefab, HintRowPrefab, HintRowWorkerPrefab,
                     HintRowItemWorkerPrefab, HintRowItemQuestionPrefab)

class UIHintManagerInstaller : public platform::di::SettingsInstaller<UIHintManagerInstallerSettings> {
public:
    static constexpr const char* kAsset = "UIHintManagerInstaller";

    UIHintManagerInstaller() : SettingsInstaller(kAsset) {}
    explicit UIHintManagerInstaller(UIHintManagerInstallerSettings settings)
        : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
