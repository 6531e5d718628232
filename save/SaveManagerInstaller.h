#pragma once
// The save system's installer asset (content/settings/SaveManagerInstaller.json):
//
//   {"UseProjectConfig": false}
//
// UseProjectConfig: in a development run (the host runs as the editor), the
// save manager starts from the development save file instead of the store.
//
// InstallBindings, in order: declares SaveSignal, PostSaveSignal,
// ResetProgressSignal and SaveReloadSignal; binds the device storage the save
// manager works over (the preference store "prefs.sqlite" and the credential
// store "credentials/" in the persistent data folder, as singles visible to
// the whole context; a store file that is no readable database is moved
// aside and started afresh; the data folders for the manager only); the cloud
// save under online::ISaveBackend, through the backend facade that
// online::BackendManagerInstaller binds (a push in a context without it
// rejects); then SaveChangeHandler, UseProjectConfig
// (for the manager only), PrefsSaveManager and BackendSaveHandler, each once
// under its interfaces and its own class, made when the context is built.
// The context must also bind core::GameVersion (the version installer).
// A host without a persistent data path fails the install.

#include "platform/di/SettingsInstaller.h"

namespace save {

struct SaveManagerSettings {
    bool UseProjectConfig = false;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(SaveManagerSettings, UseProjectConfig)

class SaveManagerInstaller : public platform::di::SettingsInstaller<SaveManagerSettings> {
public:
    SaveManagerInstaller() : SettingsInstaller("SaveManagerInstaller") {}
    explicit SaveManagerInstaller(SaveManagerSettings settings)
        : SettingsInstaller("SaveManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace save
