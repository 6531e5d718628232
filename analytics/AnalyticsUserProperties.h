#pragma once
// The free user properties sent with the analytics events: a text value per
// text key, the last one set kept. Until the analytics sinks exist nothing
// sends them; their owners fill the record when the properties are
// refreshed (the A/B tests add "ab_test_" + each running test).

#include <map>
#include <string>

namespace analytics {

class AnalyticsUserProperties {
public:
    void Set(std::string key, std::string value) { _values[std::move(key)] = std::move(value); }
    const std::map<std::string, std::string>& Values() const { return _values; }

private:
    std::map<std::string, std::string> _values;
};

}  // namespace analytics
