#pragma once
// Shared by the fuzz targets: a failed property aborts, so libFuzzer keeps
// the input as a crash; log lines of the code under test are dropped.

#include "platform/log/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                          \
    do {                                                                                               \
        if (!(condition)) {                                                                            \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                              \
        }                                                                                              \
    } while (0)

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

class QuietLog final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
    void LogException(const std::exception&, std::string_view) override {}
};

// Installed once for the whole run and never restored, so nothing runs at exit.
inline void SilenceLog() {
    [[maybe_unused]] static const bool installed =
        (platform::log::Debug::SetHandler(std::make_shared<QuietLog>()), true);
}

}  // namespace fuzz
