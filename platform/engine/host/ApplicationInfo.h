#pragma once
// What the host owner (the program, a test) tells the game about the app and
// the device. Read by the Application facade; settable at any time.

#include <filesystem>
#include <string>

namespace platform::engine {

struct ApplicationInfo {
    std::filesystem::path persistentDataPath;   // the writable data folder
    std::filesystem::path streamingAssetsPath;  // the read-only content folder (scenes/, prefabs/, ...)
    std::string systemLanguage = "English";     // the engine's language name: "English", "Russian", ...
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    std::string platform = "LinuxPlayer";       // the running platform's id text
    std::string version = "1.0";
    std::string identifier = "org.example.game";  // the application's store identifier
    bool isEditor = false;
    int targetFrameRate = -1;                   // -1: the platform's default
    bool runInBackground = false;
};

}  // namespace platform::engine
