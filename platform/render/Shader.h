#pragma once
// Shaders by name, as the render step knows them, per Host (the library of
// the current Host is made on first use and freed with it). Headless, a
// shader is only a name and a supported flag: whoever sets up rendering (the
// program, a test) registers the shaders it can draw. Full-screen image
// effects check supportsImageEffects() and their shader before they run.
//
//   Shaders::Register("Hidden/Night Effect");
//   const Shader* night = Shader::Find("Hidden/Night Effect");   // nullptr when unknown

#include <string>
#include <string_view>

namespace platform::render {

struct Shader {
    std::string name;
    bool isSupported = true;

    static const Shader* Find(std::string_view name);
};

class Shaders {
public:
    // Adds or replaces a shader of the current Host.
    static void Register(std::string name, bool isSupported = true);
    static const Shader* Find(std::string_view name);
    // Whether the platform runs full-screen image effects (default true).
    static bool supportsImageEffects();
    static void SetSupportsImageEffects(bool supported);
};

}  // namespace platform::render
