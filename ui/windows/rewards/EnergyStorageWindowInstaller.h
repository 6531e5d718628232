#pragma once
// The energy page's sub-container, run by the menu's tabs installer with
// the three layouts: the page made at once under the child "Tabs" of the
// menu's sub-canvas (no parent without one, in tests), and the pools of its
// stored-pack rows and of its promo row, made under the page's
// "Frame/Content/ScrollView/Viewport/Content".

#include "platform/di/Installer.h"

#include <string>
#include <utility>

namespace ui {

class EnergyStorageWindowInstaller : public platform::di::Installer {
public:
    static constexpr const char* kTabsPath = "Tabs";
    static constexpr const char* kContentPath = "Frame/Content/ScrollView/Viewport/Content";

    struct Layouts {
        std::string Window;
        std::string ListItem;
        std::string PromoItem;
    };

    explicit EnergyStorageWindowInstaller(Layouts layouts) : _layouts(std::move(layouts)) {}
    void InstallBindings() override;

private:
    Layouts _layouts;
};

}  // namespace ui
