#pragma once
// The app and device as the current Host reports them (ApplicationInfo, set
// by the host owner), and the app's own controls: target frame rate, run in
// background, Quit.

#include <cstdint>
#include <filesystem>
#include <functional>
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
    // The quitting notification for objects that are not behaviours: each
    // listener is called once by Quit, after the behaviours, in the order
    // added; one removed meanwhile is not called, one that throws is logged.
    // The id removes it; removing an unknown id, or after the host is gone,
    // does nothing.
    static std::uint64_t AddQuittingListener(std::function<void()> listener);
    static void RemoveQuittingListener(std::uint64_t id);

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
