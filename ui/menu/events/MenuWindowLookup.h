#pragma once
// The menu scene's window manager as the pooled home-screen buttons of the
// project-wide container reach it: through the container of the scene
// object "MenuSceneContext". A manager found earlier is kept while no such
// object exists, and forgotten once its container has gone.

#include <memory>

namespace ui {

class MenuWindowManager;

class MenuWindowLookup {
public:
    // Looks the manager up again; keeps the one it has when the menu's context object is absent.
    void Refresh();
    // The manager, or nullptr when none was found or it has gone.
    MenuWindowManager* Get() const;
    void Set(MenuWindowManager* manager);

private:
    MenuWindowManager* _manager = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace ui
