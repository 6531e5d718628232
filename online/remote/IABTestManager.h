#pragma once
// The running A/B tests as the level flow asks for them by name (the
// declared name of an ABTests value, or its normalised form). ABTestManager
// (online/remote/abtests) answers it.

#include "online/remote/abtests/IABTest.h"
#include "online/remote/abtests/IMultipleTest.h"

#include <memory>
#include <string>
#include <string_view>

namespace online {

class IABTestManager {
public:
    virtual ~IABTestManager() = default;
    // The running two-option test of that identifier; none when it does not run.
    virtual std::shared_ptr<const IABTest> GetRunningTest(std::string_view testId) const = 0;
    // The running multiple-option test of that identifier; none when it does not run.
    virtual std::shared_ptr<const IMultipleTest> GetRunningMultipleTest(std::string_view testId) const {
        (void)testId;
        return nullptr;
    }
    // The running tests' options, "(a,b)"; empty when none runs.
    virtual std::string GetSupportUrlVersionString() const = 0;
    // Restores the running tests from the profile and starts those that apply.
    virtual void Run() = 0;
};

}  // namespace online
