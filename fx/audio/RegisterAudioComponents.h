#pragma once
// Registers the audio components that the player templates name
// ("AudioSource", "PlayableAudio", "AmbientAudio"), each once.

namespace platform::engine {
class ComponentRegistry;
}

namespace fx {

void RegisterAudioComponents(platform::engine::ComponentRegistry& registry);

}  // namespace fx
