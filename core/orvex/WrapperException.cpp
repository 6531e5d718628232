/*
 * Records the call stack as text while an exception is being constructed. The public constructors,
 * except the one given a ready stack text, delegate to the protected one tagged Recorded, which
 * calls InitStackTrace; that walks the stack through libbacktrace, and AppendFrame adds a line per
 * usable frame. Each delegating constructor passes the number of frames to hide, so adding or
 * removing a layer means changing these counts.
 */
#include "core/orvex/WrapperException.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/meta/TypeName.h"

namespace Orvex::Utils {
namespace {

backtrace_state* State() {
    // Made once and kept for the whole process, since libbacktrace has no call to free a state;
    // threaded=1 lets several threads use it at once.
    static backtrace_state* state = backtrace_create_state(nullptr, /*threaded=*/1, nullptr, nullptr);
    return state;
}

int AppendFrame(void* data, uintptr_t, const char* file, int line, const char* function) {
    auto& text = *static_cast<std::string*>(data);
    if (function == nullptr && file == nullptr) return 0;
    if (!text.empty()) text.push_back('\n');
    text += "  at ";
    if (function != nullptr) {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(function, nullptr, nullptr, &status),
                                                              &std::free);
        // A name that is not a mangled C++ one, such as main, fails to demangle and is written as
        // it is.
        text += status == 0 && demangled ? demangled.get() : function;
    } else {
        text += "?";
    }
    if (file != nullptr) text += " in " + std::string(file) + ":line " + std::to_string(line);
    return 0;
}

std::string SimpleTypeName(const std::exception_ptr& error) {
    if (!error) return "null";
    try {
        // Rethrowing gives access to the object behind the pointer; catching it by reference keeps
        // its dynamic type for typeid.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        const std::string_view full = platform::meta::TypeName(typeid(exception));
        const std::size_t cut = full.rfind("::");
        // For "core::FormatException" the cut is 4, so the text from 6 on remains:
        // "FormatException".
        return std::string(cut == std::string_view::npos ? full : full.substr(cut + 2));
    } catch (...) {
        return "unknown";
    }
}

}  // namespace

std::string WrapperException::InitStackTrace(int skipFrames) {
    std::string text;
    // One frame more for this function itself.
    backtrace_full(State(), skipFrames < 0 ? 1 : skipFrames + 1, AppendFrame, nullptr, &text);
    return text;
}

WrapperException::WrapperException(const std::string& message, int skipFrames, Recorded)
    : std::runtime_error(message), _entryStackTrace(InitStackTrace(skipFrames)) {}

// The 2 covers this constructor and the tagged one, so the trace starts at the code creating the
// exception.
WrapperException::WrapperException(const std::string& message) : WrapperException(message, 2, Recorded{}) {}

WrapperException::WrapperException(const std::string& message, std::exception_ptr innerException)
    : WrapperException(message, 2, Recorded{}) {
    // Set in the body because a delegating constructor cannot initialise members itself.
    _innerException = std::move(innerException);
}

WrapperException::WrapperException(std::exception_ptr innerException)
    : WrapperException("Exception of type '" + SimpleTypeName(innerException) +
                           "' with missing stacktrace (trace frames recorded).",
                       5, Recorded{}) {
    _innerException = std::move(innerException);
}

WrapperException::WrapperException(const std::string& message, const std::string& stacktrace)
    : std::runtime_error(message), _entryStackTrace(stacktrace) {}

std::string InvalidArgumentException::FormatMessage(const std::string& argumentName, const std::string& reason,
                                                    const std::string& context) {
    if (context.empty()) return "Argument '" + argumentName + "' is " + reason + ".";
    return "Argument '" + argumentName + "' is " + reason + " for '" + context + "'.";
}

InvalidArgumentException::InvalidArgumentException(const std::string& argumentName, const std::string& reason,
                                                   const std::string& context)
    : WrapperException(FormatMessage(argumentName, reason, context), 2, Recorded{}) {}

// The inner failure's text is copied into the message, so innerException need not outlive this
// call.
MalformedBase64Exception::MalformedBase64Exception(const std::string& path, int invalidPos,
                                                   const std::string& textPart, const std::exception& innerException)
    : WrapperException("Invalid base64 string at " + std::to_string(invalidPos) + " " + textPart + " in '" + path +
                           "', exception: " + innerException.what(),
                       2, Recorded{}) {}

}  // namespace Orvex::Utils
