/*
 * Runs small Lua scripts in a sandbox and checks what they can compute, what they are refused and
 * how they are stopped. Most tests hand a script to Run, which executes the chunk, and then have
 * CallNumber call the global f that the chunk defined. Both report failure through a false result
 * and an error text, so the tests check the two together. State lives in the LuaSandbox object,
 * and each script gets a new one so that globals and used-up budgets do not carry over.
 */
#include "platform/lua/LuaSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::lua::LuaSandbox;
using platform::lua::Number;

// ran and called are kept apart so that a test can tell a chunk that failed from a chunk that ran
// but whose f could not give a number.
struct Evaluation {
    bool ran = false;
    bool called = false;
    double result = 0.0;
    std::string error;
};

// By default f gets a float 60.0 and an integer 3.
Evaluation Evaluate(const std::string& script, std::vector<Number> args = {Number{60.0}, Number{std::int64_t{3}}}) {
    LuaSandbox sandbox;
    Evaluation out;
    out.ran = sandbox.Run(script, "chunk", out.error);
    // f exists only after the chunk has run, so a failed Run skips the call and leaves its error
    // text in place.
    if (out.ran) out.called = sandbox.CallNumber("f", args, out.result, out.error);
    return out;
}

TEST(LuaSandbox, CallsTheGlobalFunctionWithFloatsAndIntegers) {
    const Evaluation out = Evaluate(
        "local function bonus(n) return math.max(0, 10 - n) end\n"
        "function f(t, n) assert(math.type(n) == 'integer' and math.type(t) == 'float') return t + bonus(n) end");
    ASSERT_TRUE(out.called) << out.error;
    // With n = 3 bonus gives max(0, 10 - 3) = 7, and 60.0 + 7 = 67.0. The asserts in the script
    // fail if either argument arrives as the other number type.
    EXPECT_DOUBLE_EQ(out.result, 67.0);
}

TEST(LuaSandbox, RefusesWhatReachesBeyondTheState) {
    // Each script must fail, either while the chunk runs or when f is called.
    const char* cases[] = {
        "function f() return io.open('/etc/passwd') end",
        "function f() return os.execute('true') end",
        "function f() return dofile('/etc/passwd') end",
        "function f() return loadfile('/etc/passwd') end",
        "function f() return require('os') end",
        "function f() return collectgarbage('count') end",
        "function f() return debug.getregistry() end",
        "function f() return package.loadlib('x', 'y') end",
        "function f() return string.rep('x', 10) end",
        // A precompiled chunk is refused by load, whatever mode is asked.
        "function f() return assert(load('\\27Lua\\84\\0', 'b', 'b'))() end",
        "function f() return assert(load(function() return '\\27Lua' end, 'b', 'bt'))() end",
    };
    for (const char* script : cases) {
        const Evaluation out = Evaluate(script);
        EXPECT_FALSE(out.ran && out.called) << script;
        EXPECT_FALSE(out.error.empty()) << script;
    }
}

// The script asks for mode 'b', yet its text still loads, so the mode argument does not decide
// what is accepted. The table passed as environment supplies t, giving 60 * 2 = 120.
TEST(LuaSandbox, TextLoadStillWorksWithItsEnvironment) {
    const Evaluation out = Evaluate("function f(t) return load('return t * 2', 'x', 'b', {t = t})() end");
    ASSERT_TRUE(out.called) << out.error;
    EXPECT_DOUBLE_EQ(out.result, 120.0);
}

TEST(LuaSandbox, CompiledChunkIsRefusedAsChunkText) {
    LuaSandbox sandbox;
    std::string error;
    // The length is given because the last of the six bytes is a NUL, which a plain C string would
    // drop.
    EXPECT_FALSE(sandbox.Run(std::string("\x1bLua\x54\x00", 6), "chunk", error));
    EXPECT_NE(error.find("binary"), std::string::npos) << error;
}

TEST(LuaSandbox, LoopsAndHogsEndWithinTheirLimits) {
    const char* cases[] = {
        "while true do end",
        // The script's own pcall cannot swallow the budget.
        "while true do pcall(function() while true do end end) end",
        "local s = 'x' while true do s = s .. s end",
        "local t = {} local i = 0 while true do i = i + 1 t[i] = {} end",
        "local t = {} while true do pcall(function() t[#t + 1] = {} end) end",
    };
    // The scripts exhaust either instructions or memory, and two of them wrap the work in pcall to
    // catch the error and go on. Run must return false for each.
    for (const char* script : cases) {
        LuaSandbox sandbox;
        std::string error;
        EXPECT_FALSE(sandbox.Run(script, "chunk", error)) << script;
        EXPECT_FALSE(error.empty()) << script;
        // Memory is read after the failure: the cap has to hold even for the scripts that kept
        // allocating.
        EXPECT_LE(sandbox.MemoryInUse(), platform::lua::SandboxLimits{}.MaxMemoryBytes) << script;
    }
}

TEST(LuaSandbox, MissingOrWrongFunctionAndWrongResultsAreErrors) {
    const char* cases[] = {
        "g = 1",                                   // no f
        "f = 5",                                   // not a function
        "f = setmetatable({}, {__call = function() return 1 end})",
        "function f() error('boom') end",
        "function f() error({}) end",
        "function f() return '60' end",            // a text, not a number
        "function f() end",                        // nothing
        "setmetatable(_G, {__index = function() error('no globals') end})",
    };
    // Each chunk itself runs, so the failure must come from looking up f, calling it or reading
    // its result. A table with __call is refused too, and an error raised by the __index of _G has
    // to come back as text rather than escape.
    for (const char* script : cases) {
        const Evaluation out = Evaluate(script);
        EXPECT_TRUE(out.ran) << script << ": " << out.error;
        EXPECT_FALSE(out.called) << script;
        EXPECT_FALSE(out.error.empty()) << script;
        // A failed call leaves the caller's result untouched, here the initial 0.0.
        EXPECT_EQ(out.result, 0.0) << script;
    }
}

TEST(LuaSandbox, SyntaxErrorsNameTheChunk) {
    LuaSandbox sandbox;
    std::string error;
    EXPECT_FALSE(sandbox.Run("function f(", "chunk", error));
    EXPECT_NE(error.find("chunk"), std::string::npos) << error;
}

TEST(LuaSandbox, TooSmallACapFailsCleanly) {
    // With so little memory the constructor must still succeed, and the failure is reported by
    // Run.
    LuaSandbox sandbox(platform::lua::SandboxLimits{.MaxInstructions = 10, .MaxMemoryBytes = 64});
    std::string error;
    EXPECT_FALSE(sandbox.Run("x = 1", "chunk", error));
    EXPECT_FALSE(error.empty());
}

TEST(LuaSandbox, FinalizersAreRefusedSinceNoBudgetReachesThem) {
    const char* cases[] = {
        "setmetatable({}, {__gc = function() while true do end end})",
        // Added later, __gc never marks the object: closing must not hang.
        "local mt = {} setmetatable({}, mt) mt.__gc = function() while true do end end",
    };
    // Only returning matters here, from Run and from the sandbox's destructor at the end of each
    // pass. The result is not checked, since the second script may finish normally.
    for (const char* script : cases) {
        LuaSandbox sandbox;
        std::string error;
        sandbox.Run(script, "chunk", error);
    }
    LuaSandbox sandbox;
    std::string error;
    EXPECT_FALSE(sandbox.Run(cases[0], "chunk", error));
    EXPECT_NE(error.find("__gc"), std::string::npos) << error;
    // Only __gc is refused: a metatable with other metamethods, here __index, keeps working.
    EXPECT_TRUE(sandbox.Run("local t = setmetatable({}, {__index = function(_, k) return k end}) assert(t.x == 'x')",
                            "chunk", error))
        << error;
}

}  // namespace
