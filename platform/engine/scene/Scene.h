#pragma once
// A handle to a scene of a Host: a value that stays safe to hold after the
// scene is unloaded (it then reports !isLoaded()). Valid while its Host lives.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class Host;
class SceneObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
public:
    Scene() = default;

    bool IsValid() const { return _host != nullptr && _handle >= 0; }
    int handle() const { return _handle; }
    // Empty for an invalid handle.
    const std::string& name() const;
    // The document it was loaded from; empty for built-in scenes.
    const std::filesystem::path& path() const;
    bool isLoaded() const;
    // Its objects have woken: false while sceneActivating runs for it.
    bool isAwake() const;
    int rootCount() const;
    std::vector<SceneObject*> GetRootGameObjects() const;
    // A root object by name, or an object below one by path ("Map/WayPoints");
    // nullptr when nothing has that path.
    SceneObject* FindObject(std::string_view path) const;

    bool operator==(const Scene& o) const { return _host == o._host && _handle == o._handle; }
    bool operator!=(const Scene& o) const { return !(*this == o); }

private:
    friend struct SceneAccess;
    Scene(Host* host, int handle) : _host(host), _handle(handle) {}
    Host* _host = nullptr;
    int _handle = -1;
};

// Engine-internal construction of handles.
struct SceneAccess {
    static Scene Make(Host* host, int handle) { return Scene(host, handle); }
    static Host* HostOf(const Scene& scene) { return scene._host; }
};

}  // namespace platform::engine
