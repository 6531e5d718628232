#pragma once
// A mixer with exposed parameters in dB (designer data: a group's volume is
// one of them). SetFloat on a name the mixer does not expose changes nothing
// and answers false, as GetFloat does.

#include <map>
#include <string>
#include <string_view>

namespace platform::audio {

class AudioMixer {
public:
    explicit AudioMixer(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void ExposeParameter(std::string parameter, float defaultDb = 0.0f) { _parameters[std::move(parameter)] = defaultDb; }
    bool SetFloat(std::string_view parameter, float valueDb);
    bool GetFloat(std::string_view parameter, float& valueDb) const;

private:
    std::string _name;
    std::map<std::string, float, std::less<>> _parameters;
};

// dB to a linear gain; -80 dB and below is silence.
float DecibelsToGain(float db);

}  // namespace platform::audio
