#pragma once
// The music designer record, MusicManagerInstaller::MusicSettings (declared in
// this base so the music manager can take it without the installer).

#include <string>
#include <vector>

namespace fx {

struct MusicManagerInstallerRecords {
    struct MusicSettings {
        bool Enabled = true;
        std::vector<std::string> GameplayMusic;
        std::string MenuMusic;
    };
};

}  // namespace fx
