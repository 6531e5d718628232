#include "level/interactables/states/animation/FadeInBaseState.h"

#include "level/interactables/states/handlers/SkeletonTrack.h"
#include "platform/engine/SceneJson.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/json/Json.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

void FadeInBaseState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    constexpr std::string_view where = "FadeInBaseState";
    Time = platform::json::Optional<float>(fields, "Time", Time, where);
    Delay = platform::json::Optional<float>(fields, "Delay", Delay, where);
    StartScaleSize = platform::json::Optional<platform::engine::Vector3>(fields, "StartScaleSize", StartScaleSize, where);
    EndScaleSize = platform::json::Optional<platform::engine::Vector3>(fields, "EndScaleSize", EndScaleSize, where);
    _startActionType = static_cast<FadeInBaseStateStartActionVariants>(
        platform::json::Optional<int>(fields, "_startActionType", static_cast<int>(_startActionType), where));
}

void FadeInBaseState::Enter() {
    if (_spriteRenderer == nullptr) _spriteRenderer = GetComponent<platform::engine::SpriteRenderer>();
    const bool known = _startActionType == FadeInBaseStateStartActionVariants::Fade ||
                       _startActionType == FadeInBaseStateStartActionVariants::Scale ||
                       _startActionType == FadeInBaseStateStartActionVariants::All;
    if (_spriteRenderer == nullptr) {
        if (known) SkeletonTrack::LogDataError("FadeInBaseState", "no sprite renderer to show", gameObject());
        return;
    }
    // A second entry starts over instead of racing the first appearance.
    _sequence.Kill();
    auto& sprite = *_spriteRenderer;
    auto& target = sprite.transform();
    target.SetLocalScale(StartScaleSize);
    sprite.SetColor(sprite.color().WithAlpha(0.0f));
    switch (_startActionType) {
        case FadeInBaseStateStartActionVariants::Fade:
            _sequence = platform::tween::Tween::Sequence().AppendInterval(Delay).Append(
                platform::tween::DOFade(sprite, 1.0f, Time));
            break;
        case FadeInBaseStateStartActionVariants::Scale:
            sprite.SetColor(sprite.color().WithAlpha(1.0f));
            _sequence = platform::tween::Tween::Sequence().AppendInterval(Delay).Append(
                platform::tween::DOScale(target, EndScaleSize, Time));
            break;
        case FadeInBaseStateStartActionVariants::All:
            _sequence = platform::tween::Tween::Sequence()
                            .AppendInterval(Delay)
                            .Append(platform::tween::DOFade(sprite, 1.0f, Time))
                            .Append(platform::tween::DOScale(target, EndScaleSize, Time));
            break;
    }
}

}  // namespace level
