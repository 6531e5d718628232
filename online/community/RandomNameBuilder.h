#pragma once
// Random two-word player names in the device's language ("ru" for Russian,
// "en" for every other): a first name, a blank and a second name, each
// drawn uniformly from the host's global generator. Without an asset for the
// language, or with an empty list in it, the name is kFallbackName.
//
// A builder registers itself as the process-wide one when made (the one made
// last wins) and leaves that place when destroyed; GetNameStatic asks it.

#include "platform/di/Inject.h"

#include <string>
#include <vector>

namespace online {

// One language's names, a designer asset.
struct RandomNames {
    std::string Id;
    std::vector<std::string> FirstName;
    std::vector<std::string> SecondName;

    // Uniform entries; empty text for an empty list.
    std::string GetFirstName() const;
    std::string GetSecondName() const;
};

class RandomNameBuilder {
public:
    static constexpr const char* kFallbackName = "Hiding Rescuer";

    using Inject = platform::di::Inject<std::vector<RandomNames>>;
    explicit RandomNameBuilder(std::vector<RandomNames> assets);
    ~RandomNameBuilder();
    RandomNameBuilder(const RandomNameBuilder&) = delete;
    RandomNameBuilder& operator=(const RandomNameBuilder&) = delete;

    std::string GetName() const;
    static std::string GetNameStatic();
    const std::vector<RandomNames>& Assets() const { return _assets; }

private:
    std::vector<RandomNames> _assets;
    static inline RandomNameBuilder* _last = nullptr;
};

}  // namespace online
