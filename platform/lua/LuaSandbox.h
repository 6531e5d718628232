#pragma once
// One Lua state for one evaluation of an untrusted script: basic and math
// functions only, text chunks only, and a budget of instructions and memory
// shared by everything run in it. Main thread; not copyable.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform::lua {

struct SandboxLimits {
    std::int64_t MaxInstructions = 1'000'000;
    std::size_t MaxMemoryBytes = std::size_t{4} << 20;
};

// An argument of a call: a Lua float or a Lua integer.
using Number = std::variant<double, std::int64_t>;

class LuaSandbox {
public:
    explicit LuaSandbox(SandboxLimits limits = {});
    ~LuaSandbox();
    LuaSandbox(const LuaSandbox&) = delete;
    LuaSandbox& operator=(const LuaSandbox&) = delete;

    // Compiles and runs text as one chunk; false with the error text.
    bool Run(std::string_view text, std::string_view chunkName, std::string& error);
    // Calls the global function with the numbers; true with its first result
    // when that is a number. A missing function, a failing call or another
    // kind of result is false with the error text.
    bool CallNumber(std::string_view function, std::span<const Number> args, double& result, std::string& error);

    std::size_t MemoryInUse() const;

    // Opaque; defined where Lua's headers are.
    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace platform::lua
