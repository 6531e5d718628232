#pragma once
// The developer's autoplay bot, in its least form: the flag that says it
// plays. Services that must keep out of its way (the clan loads) read it.
// Bound project-wide by BotSystemStandInInstaller until the bot is built.

namespace devtools {

class BotSystem {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }

private:
    bool _isEnabled = false;
};

}  // namespace devtools
