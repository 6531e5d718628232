#pragma once
// The app and device as the current Host reports them (ApplicationInfo, set
// by the host owner), and the app's own controls: target frame rate, run in
// background, Quit.

#include <filesystem>
#include <string>

namespace platform::engine {

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool runInBackground();
    static void SetRunInBackground(bool run);
    static bool isFocused();
    static bool isPaused();
    // Sets the host's quit-requested flag and calls OnApplicationQuit on the
    // behaviours of active objects, once; the program loop stops stepping.
    static void Quit();
    static bool quitRequested();

    static const std::filesystem::path& persistentDataPath();
    // The read-only content folder.
    static const std::filesystem::path& streamingAssetsPath();
    static const std::string& systemLanguage();
    static const std::string& deviceUniqueIdentifier();
    static const std::string& platform();
    static const std::string& version();
    // The application's identifier in the stores ("org.example.game").
    static const std::string& identifier();
    static bool isEditor();
};

}  // namespace platform::engine
