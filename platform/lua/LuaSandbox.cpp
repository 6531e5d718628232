/*
 * Runs Lua text and calls its global functions under a memory cap and an instruction budget, with
 * only the base and math libraries opened. The allocator and the count hook share one State, which
 * the hook finds through the allocator's user data. The constructor prepares the globals and arms
 * the budget once, so all later Run and CallNumber calls draw on the same budget. Both do their
 * work in a C function under lua_pcall, which turns a Lua error into `error` text.
 */
#include "platform/lua/LuaSandbox.h"

#include <lua.hpp>

#include <cstdlib>
#include <string>

namespace platform::lua {

// `L` is still null while lua_newstate makes its first allocations, so CappedAlloc tests it before
// setting a hook.
struct LuaSandbox::State {
    SandboxLimits limits;
    std::size_t used = 0;
    bool memoryRefused = false;
    lua_State* L = nullptr;
};

namespace {

LuaSandbox::State* StateOf(lua_State* L) {
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    return static_cast<LuaSandbox::State*>(ud);
}

void BudgetHook(lua_State* L, lua_Debug*);

// Refusing an allocation makes Lua raise its memory error in the script; the
// next instruction ends it, so a pcall loop cannot spin on emergency
// collections until the budget runs out.
void* CappedAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    auto* state = static_cast<LuaSandbox::State*>(ud);
    // For a new block Lua passes a type tag in `osize`, not a size, so it must not be counted.
    const std::size_t old = ptr != nullptr ? osize : 0;
    if (nsize == 0) {
        std::free(ptr);
        state->used -= old;
        return nullptr;
    }
    // With a cap of 1000 and 900 in use, growing a block from 100 to 250 would give 1050 and is
    // refused; exactly 1000 passes. Shrinking is not checked.
    if (nsize > old && state->used - old + nsize > state->limits.MaxMemoryBytes) {
        if (!state->memoryRefused && state->L != nullptr) lua_sethook(state->L, BudgetHook, LUA_MASKCOUNT, 1);
        // Nothing clears this flag, so the script ends even if Lua's emergency collection then
        // frees enough, and later calls fail too.
        state->memoryRefused = true;
        return nullptr;
    }
    void* grown = std::realloc(ptr, nsize);
    // A failed realloc leaves the old block valid, so `used` stays as it is.
    if (grown == nullptr) return nullptr;
    state->used = state->used - old + nsize;
    return grown;
}

// Once the budget is spent the hook fires on every instruction, so a
// script's own pcall cannot swallow the error and carry on.
void BudgetHook(lua_State* L, lua_Debug*) {
    // Must come before luaL_error, which does not return.
    lua_sethook(L, BudgetHook, LUA_MASKCOUNT, 1);
    const LuaSandbox::State* state = StateOf(L);
    if (state->memoryRefused) {
        luaL_error(L, "memory cap of %I bytes exceeded", static_cast<lua_Integer>(state->limits.MaxMemoryBytes));
    }
    luaL_error(L, "instruction budget of %I exhausted", static_cast<lua_Integer>(state->limits.MaxInstructions));
}

// Finalizers run with hooks off, where no budget could stop them: a
// metatable with __gc is refused (one given __gc later never finalizes).
int NoFinalizerSetmetatable(lua_State* L) {
    if (lua_type(L, 2) == LUA_TTABLE) {
        lua_pushliteral(L, "__gc");
        // The raw read sees the field itself, not an __index answer. Even a false value is
        // refused.
        if (lua_rawget(L, 2) != LUA_TNIL) return luaL_error(L, "metatables with __gc are not allowed");
        lua_pop(L, 1);
    }
    // The original setmetatable is the closure's upvalue. It goes below the arguments, so after
    // the call the stack holds just its results.
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// The basic load with its mode forced to text: no precompiled chunks.
int TextOnlyLoad(lua_State* L) {
    // The caller's arguments stay at the bottom of the stack; what lies above `given` after the
    // call is the result.
    const int given = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    if (given >= 2) lua_pushvalue(L, 2);
    else lua_pushnil(L);
    lua_pushliteral(L, "t");
    int count = 3;
    // The environment only when passed: an explicit nil means a nil environment.
    if (given >= 4) {
        lua_pushvalue(L, 4);
        count = 4;
    }
    lua_call(L, count, LUA_MULTRET);
    return lua_gettop(L) - given;
}

// Runs under lua_pcall because opening libraries allocates and may hit the cap. Each luaL_requiref
// leaves the module on the stack, hence the pops.
int OpenLimited(lua_State* L) {
    luaL_requiref(L, LUA_GNAME, luaopen_base, 1);
    lua_pop(L, 1);
    luaL_requiref(L, LUA_MATHLIBNAME, luaopen_math, 1);
    lua_pop(L, 1);
    lua_pushglobaltable(L);
    for (const char* name : {"dofile", "loadfile", "require", "collectgarbage"}) {
        lua_pushnil(L);
        lua_setfield(L, -2, name);
    }
    lua_getfield(L, -1, "load");
    lua_pushcclosure(L, TextOnlyLoad, 1);
    lua_setfield(L, -2, "load");
    lua_getfield(L, -1, "setmetatable");
    lua_pushcclosure(L, NoFinalizerSetmetatable, 1);
    lua_setfield(L, -2, "setmetatable");
    lua_pop(L, 1);
    return 0;
}

// The job lives in the caller's C++ frame, outside the lua_pcall, so a Lua error that jumps out of
// RunChunk skips no string destructor. CallJob works the same way.
struct ChunkJob {
    std::string_view text;
    std::string name;
};

int RunChunk(lua_State* L) {
    auto* job = static_cast<ChunkJob*>(lua_touserdata(L, 1));
    if (luaL_loadbufferx(L, job->text.data(), job->text.size(), job->name.c_str(), "t") != LUA_OK) lua_error(L);
    // Results are dropped; what a chunk leaves behind is the globals it sets, which CallGlobal
    // looks up.
    lua_call(L, 0, 0);
    return 0;
}

struct CallJob {
    std::string function;
    std::span<const Number> args;
};

int CallGlobal(lua_State* L) {
    auto* job = static_cast<CallJob*>(lua_touserdata(L, 1));
    if (lua_getglobal(L, job->function.c_str()) != LUA_TFUNCTION) {
        return luaL_error(L, "global '%s' is not a function (a %s)", job->function.c_str(), luaL_typename(L, -1));
    }
    // Lua guarantees a C function only 20 free stack slots, so longer argument lists must reserve
    // theirs.
    luaL_checkstack(L, static_cast<int>(job->args.size()), "too many arguments");
    for (const Number& arg : job->args) {
        // Whole numbers stay Lua integers: 7 // 2 gives 3, where 7.0 // 2 gives 3.0.
        if (const auto* whole = std::get_if<std::int64_t>(&arg)) lua_pushinteger(L, static_cast<lua_Integer>(*whole));
        else lua_pushnumber(L, static_cast<lua_Number>(std::get<double>(arg)));
    }
    lua_call(L, static_cast<int>(job->args.size()), 1);
    return 1;
}

// The error object as text without allocating in the state.
std::string ErrorText(lua_State* L) {
    // Only real strings are read, since lua_tolstring would convert a number in place and
    // allocate, here outside any lua_pcall.
    if (lua_type(L, -1) == LUA_TSTRING) {
        std::size_t size = 0;
        const char* text = lua_tolstring(L, -1, &size);
        return std::string(text, size);
    }
    return std::string("(error object is a ") + luaL_typename(L, -1) + " value)";
}

}  // namespace

LuaSandbox::LuaSandbox(SandboxLimits limits) : _state(std::make_unique<State>()) {
    _state->limits = limits;
    _state->L = lua_newstate(CappedAlloc, _state.get());
    if (_state->L == nullptr) return;
    lua_pushcfunction(_state->L, OpenLimited);
    if (lua_pcall(_state->L, 0, 0, 0) != LUA_OK) {
        lua_close(_state->L);
        _state->L = nullptr;
        return;
    }
    // Clamped to what the hook's int count can hold: 0 becomes 1, and larger values stop at
    // INT32_MAX.
    const auto budget = limits.MaxInstructions < 1 ? 1 : limits.MaxInstructions;
    lua_sethook(_state->L, BudgetHook, LUA_MASKCOUNT, budget > INT32_MAX ? INT32_MAX : static_cast<int>(budget));
}

LuaSandbox::~LuaSandbox() {
    // lua_close frees through CappedAlloc, so State must still exist; the member is destroyed
    // after this body.
    if (_state->L != nullptr) lua_close(_state->L);
}

bool LuaSandbox::Run(std::string_view text, std::string_view chunkName, std::string& error) {
    lua_State* L = _state->L;
    if (L == nullptr) {
        error = "the interpreter state could not be created";
        return false;
    }
    ChunkJob job{text, std::string(chunkName)};
    // Neither push allocates, so no memory error can arise before lua_pcall is in charge.
    lua_pushcfunction(L, RunChunk);
    lua_pushlightuserdata(L, &job);
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
        error = ErrorText(L);
        lua_pop(L, 1);
        return false;
    }
    return true;
}

bool LuaSandbox::CallNumber(std::string_view function, std::span<const Number> args, double& result,
                            std::string& error) {
    result = 0.0;
    lua_State* L = _state->L;
    if (L == nullptr) {
        error = "the interpreter state could not be created";
        return false;
    }
    CallJob job{std::string(function), args};
    lua_pushcfunction(L, CallGlobal);
    lua_pushlightuserdata(L, &job);
    if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
        error = ErrorText(L);
        lua_pop(L, 1);
        return false;
    }
    // Tests the actual type, because lua_tonumber would also accept a string such as "12".
    const bool number = lua_type(L, -1) == LUA_TNUMBER;
    if (number) result = static_cast<double>(lua_tonumber(L, -1));
    else error = std::string(function) + " returned a " + luaL_typename(L, -1) + ", not a number";
    lua_pop(L, 1);
    return number;
}

std::size_t LuaSandbox::MemoryInUse() const { return _state->used; }

}  // namespace platform::lua
