#pragma once
// The running A/B tests, as the level flow asks for them by name.
// LocalABTestManager serves it until experiments are built.

#include <map>
#include <memory>
#include <string>

namespace online {

class IABTest {
public:
    virtual ~IABTest() = default;
    virtual bool IsEnabled() const = 0;
};

class IABTestManager {
public:
    virtual ~IABTestManager() = default;
    // nullptr when no test of that name runs.
    virtual IABTest* GetRunningTest(const std::string& testName) = 0;
    // The running tests' selected options, "(a,b)"; empty when none runs.
    virtual std::string GetSupportUrlVersionString() const { return {}; }
    // Restores the running tests from the profile and starts those that apply.
    virtual void Run() {}
};

class LocalABTestManager : public IABTestManager {
public:
    void SetRunningTest(const std::string& testName, bool enabled) {
        _tests[testName] = std::make_unique<Test>(enabled);
    }
    IABTest* GetRunningTest(const std::string& testName) override {
        const auto it = _tests.find(testName);
        return it == _tests.end() ? nullptr : it->second.get();
    }
    // The option of a running test is whether it is enabled.
    std::string GetSupportUrlVersionString() const override {
        if (_tests.empty()) return {};
        std::string text = "(";
        for (const auto& [name, test] : _tests) {
            if (text.size() > 1) text += ",";
            text += name + ":" + (test->Enabled ? "on" : "off");
        }
        return text + ")";
    }

private:
    struct Test : IABTest {
        explicit Test(bool enabled) : Enabled(enabled) {}
        bool IsEnabled() const override { return Enabled; }
        bool Enabled;
    };
    std::map<std::string, std::unique_ptr<Test>> _tests;
};

}  // namespace online
