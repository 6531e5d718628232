#pragma once
// Plays pooled visual effects from templates. Stand-in until the effects
// subsystem exists: each Play is kept as a record (template, where it stood
// when started, time-out), Stop ends it, and Tick ends one with a positive
// time-out after that many seconds of frame time. While HideEffects is set
// (the developer menu's switch) nothing plays.

#include "fx/IPositionProvider.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fx {

class FXPlayable {
public:
    std::string Template;
    platform::engine::Vector3 Position;
    float Timeout = -1;  // -1: ends when it stops by itself
    bool IsPlaying = true;
    void Stop() { IsPlaying = false; }
};

class FXPlayer {
public:
    bool HideEffects = false;

    // nullptr for an empty template or while effects are hidden.
    std::shared_ptr<FXPlayable> Play(std::string_view effectTemplate, const IPositionProvider& position,
                                     float timeout = -1) {
        if (effectTemplate.empty() || HideEffects) return nullptr;
        auto playable = std::make_shared<FXPlayable>();
        playable->Template = std::string(effectTemplate);
        playable->Position = position.GetPosition();
        playable->Timeout = timeout;
        _played.push_back(playable);
        return playable;
    }
    void Tick(float deltaTime) {
        for (auto& playable : _played) {
            if (playable->IsPlaying && playable->Timeout > 0 && (playable->Timeout -= deltaTime) <= 0) {
                playable->IsPlaying = false;
            }
        }
    }
    // Every effect started, in order.
    const std::vector<std::shared_ptr<FXPlayable>>& Played() const { return _played; }

private:
    std::vector<std::shared_ptr<FXPlayable>> _played;
};

}  // namespace fx
