#pragma once
// A three-option experiment (options A, B and C by index 0 to 2).

#include <string>
#include <string_view>
#include <vector>

namespace platform::di {
class DiContainer;
}

namespace online {

class ABTestManager;

class IABCTest {
public:
    virtual ~IABCTest() = default;
    virtual std::string GetId() const = 0;
    virtual const std::string& GetOptionValue() const = 0;
    virtual int GetDistributionId() const = 0;
    virtual bool CompareId(std::string_view otherId) const = 0;
    virtual void Toggle(int option, platform::di::DiContainer& container) = 0;
    virtual void Toggle(platform::di::DiContainer& container) = 0;
    virtual const std::string& GetAValue() const = 0;
    virtual const std::string& GetBValue() const = 0;
    virtual const std::string& GetCValue() const = 0;
    // Cumulative cut points of A and B, in percent.
    virtual const std::vector<float>& GetChances() const = 0;
    virtual bool AllowForOldUsers() const = 0;
    virtual void OnStart(platform::di::DiContainer& container, ABTestManager& manager) = 0;
    virtual std::vector<std::string> Arguments() const = 0;
    virtual int SelectedArgumentIndex() const = 0;
};

}  // namespace online
