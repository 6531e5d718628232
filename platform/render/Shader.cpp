#include "platform/render/Shader.h"

#include "platform/render/detail/TextureSerial.h"

#include "platform/engine/host/FramePhase.h"
#include "platform/engine/host/Host.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace platform::render {

namespace {

struct Library {
    engine::Host* host = nullptr;
    std::map<std::string, Shader, std::less<>> shaders;
    bool supportsImageEffects = true;
    int textureSerial = 0;
    engine::PhaseHandlerToken hostLink;
};

// Never destroyed: a Host may outlive static destruction order.
std::vector<std::unique_ptr<Library>>& Libraries() {
    static auto* libraries = new std::vector<std::unique_ptr<Library>>();
    return *libraries;
}

// Lives in a handler of the Host: when the Host frees its handlers (it is
// being destroyed), the library goes with it.
struct HostLink {
    Library* library = nullptr;
    ~HostLink() {
        auto& libraries = Libraries();
        std::erase_if(libraries, [this](const auto& entry) { return entry.get() == library; });
    }
};

Library& Current() {
    engine::Host& host = engine::Host::Current();
    auto& libraries = Libraries();
    for (auto& library : libraries) {
        if (library->host == &host && library->hostLink.active()) return *library;
    }
    // A library left by a dead Host at the same address.
    std::erase_if(libraries, [&host](const auto& entry) { return entry->host == &host; });
    auto library = std::make_unique<Library>();
    library->host = &host;
    auto link = std::make_shared<HostLink>();
    link->library = library.get();
    library->hostLink = host.AddPhaseHandler(engine::FramePhase::Render, [link] {});
    libraries.push_back(std::move(library));
    return *libraries.back();
}

}  // namespace

const Shader* Shader::Find(std::string_view name) { return Shaders::Find(name); }

void Shaders::Register(std::string name, bool isSupported) {
    Library& library = Current();
    Shader shader{name, isSupported};
    library.shaders.insert_or_assign(std::move(name), std::move(shader));
}

const Shader* Shaders::Find(std::string_view name) {
    Library& library = Current();
    auto it = library.shaders.find(name);
    return it != library.shaders.end() ? &it->second : nullptr;
}

bool Shaders::supportsImageEffects() { return Current().supportsImageEffects; }

void Shaders::SetSupportsImageEffects(bool supported) { Current().supportsImageEffects = supported; }

int detail::NextTextureSerial() { return ++Current().textureSerial; }

}  // namespace platform::render
