/*
 * Routes the publisher's log calls into the game's logging. Plain and formatted lines both end in
 * Write, so they share the same choice by type, while exceptions go straight to the host's log.
 * The callbacks capture nothing and are function-local statics, so the returned references stay
 * valid until the process shuts down.
 */
#include "app/context/ProcessContextLogInitializer.h"

#include <string>

#include "core/logging/LogSystem.h"

namespace app {
namespace {

using platform::log::Debug;
using platform::log::LogType;

void Write(LogType type, std::string_view message) {
    const std::string line = "[Trace] " + std::string(message);
    switch (type) {
        case LogType::Error: Debug::LogError(line); break;
        case LogType::Warning: Debug::LogWarning(line); break;
        // The game's log at its Trace level, so a Prod build's limit holds for
        // the publisher's plain lines too ("[Trace] " is that level's tag).
        case LogType::Log: core::LogSystem::Trace(std::string(message)); break;
        default: break;
    }
}

// Expands in one pass: inserted arguments are not scanned again, so an argument holding "{0}"
// appears literally. With arguments a and b, "{1}-{0}" gives "b-a", while "{2}" has no argument
// and stays as written.
std::string Format(std::string_view format, std::span<const std::string> args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i);
            // At least one character must stand between the braces, so "{}" is copied as plain
            // text.
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = format.substr(i + 1, close - i - 1);
                bool numeric = true;
                std::size_t index = 0;
                for (char c : digits) {
                    if (c < '0' || c > '9') numeric = false;
                    else index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (numeric && index < args.size()) {
                    out += args[index];
                    // Moves to the closing brace; the loop's own increment then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        // When no placeholder matches, only this one character is copied and scanning resumes at
        // the next. So "{{0}}" with argument x gives "{x}": the first brace is text, the second
        // opens the placeholder.
        out += format[i];
    }
    return out;
}

}  // namespace

const Orvex::Init::LogCallback& LogInitializer::LogCallback(std::string_view) {
    static const Orvex::Init::LogCallback callback = [](LogType type, std::string_view message) { Write(type, message); };
    return callback;
}

const Orvex::Init::LogFormatCallback& LogInitializer::LogFormatCallback(std::string_view) {
    static const Orvex::Init::LogFormatCallback callback =
        [](LogType type, std::string_view format, std::span<const std::string> args) {
            Write(type, Format(format, args));
        };
    return callback;
}

const Orvex::Init::LogExceptionCallback& LogInitializer::LogExceptionCallback() {
    static const Orvex::Init::LogExceptionCallback callback = [](const std::exception& exception) {
        Debug::LogException(exception);
    };
    return callback;
}

}  // namespace app
