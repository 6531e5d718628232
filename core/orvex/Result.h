/*
 * Offers two forms of result. The template derives success from its exception pointer, so the two
 * cannot disagree. The class pair stores success as a separate flag, which the factories of the
 * final class set together with the matching exception and value.
 */
#pragma once
// Results that carry a failure as a value: Success exactly when Exception is
// none. Their operations never fail.

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace Orvex::Utils {

template <class T>
class Result {
public:
    Result(T value) : _value(std::move(value)) {}  // NOLINT: a value converts to its result
    // Pass a non-null pointer: a null one would read as success with a value-initialised T. T must
    // be default constructible for this constructor.
    Result(std::exception_ptr exception) : _value(), Exception(std::move(exception)) {}  // NOLINT

    static Result Of(T value) { return Result(std::move(value)); }
    static Result Of(std::exception_ptr exception) { return Result(std::move(exception)); }

    bool Success() const { return Exception == nullptr; }

    // The caller builds def even on success; use the factory overload when making it is costly.
    T ValueOrDefault(T def) const { return Success() ? _value : std::move(def); }
    // `defFactory` is called only on failure.
    template <class F>
        requires std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, T>
    T ValueOrDefault(F&& defFactory) const {
        return Success() ? _value : static_cast<T>(std::invoke(defFactory));
    }

private:
    T _value;

public:
    std::exception_ptr Exception;
};

class CustomResult {
public:
    virtual ~CustomResult() = default;
    bool Success;
    std::exception_ptr Exception;

protected:
    // Does not check that the two arguments agree; the derived class's factories see to that.
    CustomResult(bool success, std::exception_ptr exception) : Success(success), Exception(std::move(exception)) {}
};

class EncodingResult final : public CustomResult {
public:
    static EncodingResult Encoded(std::string value) { return EncodingResult(true, nullptr, std::move(value)); }
    static EncodingResult Failed(std::exception_ptr exception) {
        return EncodingResult(false, std::move(exception), std::string());
    }

    // Empty after a failure, but a success may be empty too, so test Success first.
    std::string Value;

private:
    EncodingResult(bool success, std::exception_ptr exception, std::string value)
        : CustomResult(success, std::move(exception)), Value(std::move(value)) {}
};

}  // namespace Orvex::Utils
