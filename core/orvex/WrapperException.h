#pragma once
// An exception that keeps the call stack of the place where it was made. C++
// exceptions carry no stack of their own, so StackTrace is always the one
// recorded at construction (with file and line where the build has line
// tables).

#include <exception>
#include <stdexcept>
#include <string>

namespace Orvex::Utils {

class WrapperException : public std::runtime_error {
public:
    explicit WrapperException(const std::string& message);
    WrapperException(const std::string& message, std::exception_ptr innerException);
    // Message "Exception of type '{0}' with missing stacktrace (trace frames
    // recorded)." naming the inner exception's simple type name.
    explicit WrapperException(std::exception_ptr innerException);
    // The given stack is kept unchanged.
    WrapperException(const std::string& message, const std::string& stacktrace);

    static WrapperException Wrap(std::exception_ptr exception) { return WrapperException(std::move(exception)); }
    static WrapperException Wrap(const std::string& message, const std::string& stacktrace) {
        return WrapperException(message, stacktrace);
    }

    // The current call stack as text, one frame per line, innermost first,
    // skipping `skipFrames` frames inside the caller.
    static std::string InitStackTrace(int skipFrames);

    const std::string& StackTrace() const { return _entryStackTrace; }
    const std::exception_ptr& InnerException() const { return _innerException; }

protected:
    struct Recorded {};
    WrapperException(const std::string& message, int skipFrames, Recorded);

private:
    std::string _entryStackTrace;
    std::exception_ptr _innerException;
};

// "Argument '{0}' is {1}." or, with a context, "Argument '{0}' is {1} for '{2}'."
class InvalidArgumentException : public WrapperException {
public:
    InvalidArgumentException(const std::string& argumentName, const std::string& reason,
                             const std::string& context = {});

    static std::string FormatMessage(const std::string& argumentName, const std::string& reason,
                                     const std::string& context);
    static InvalidArgumentException Null(const std::string& argumentName, const std::string& context = {}) {
        return InvalidArgumentException(argumentName, "null", context);
    }
    static InvalidArgumentException Empty(const std::string& argumentName, const std::string& context = {}) {
        return InvalidArgumentException(argumentName, "empty", context);
    }
};

// "Invalid base64 string at {0} {1} in '{2}', exception: {3}" with the
// position, the text part, the path and the inner failure's message (which is
// written into the message only, not kept as the inner exception).
class MalformedBase64Exception : public WrapperException {
public:
    MalformedBase64Exception(const std::string& path, int invalidPos, const std::string& textPart,
                             const std::exception& innerException);
};

}  // namespace Orvex::Utils
