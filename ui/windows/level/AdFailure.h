#pragma once
// A rejected ad show as the level windows report it to analytics: the
// failure's numeric code (a system error's value; the other failures carry
// none, so 0) and its message (empty for a failure that is no exception).

#include <cstdint>
#include <exception>
#include <string>
#include <system_error>

namespace ui {

struct AdFailure {
    std::int32_t Code = 0;
    std::string Message;
};

inline AdFailure DescribeAdFailure(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::system_error& e) {
        return {static_cast<std::int32_t>(e.code().value()), e.what()};
    } catch (const std::exception& e) {
        return {0, e.what()};
    } catch (...) {
        return {};
    }
}

}  // namespace ui
