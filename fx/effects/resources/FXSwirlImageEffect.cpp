/*
 * Animates one material value of an image through a two-step sequence that ends by switching the
 * object off. Both tweens read and write through Power and SetPower, so each starts from the value
 * then on the material.
 */
#include "fx/effects/resources/FXSwirlImageEffect.h"

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Image.h"

namespace fx {

namespace tween = platform::tween;

void FXSwirlImageEffect::Construct() {
    _image = gameObject().GetComponentInChildren<platform::ui::Image>(true);
    SetPower(0.2f);
}

void FXSwirlImageEffect::SetPower(float power) {
    if (_image != nullptr) _image->material().SetFloat(kPower, power);
}

float FXSwirlImageEffect::Power() const {
    // A missing image or a material without the property reads as 0.
    return _image != nullptr && _image->material().HasProperty(kPower) ? _image->material().GetFloat(kPower) : 0.0f;
}

void FXSwirlImageEffect::Enable(const platform::engine::Vector3& position, float time) {
    transform().SetPosition(position);
    gameObject().SetActive(true);
    // An earlier sequence left running would write the same value and, at its end, switch off the
    // new showing.
    _sequence.Kill();
    platform::engine::ObjectRef<FXSwirlImageEffect> self(this);
    auto get = [self] { return self.Get() != nullptr ? self.Get()->Power() : 0.0f; };
    auto set = [self](float power) {
        if (FXSwirlImageEffect* alive = self.Get()) alive->SetPower(power);
    };
    _sequence = tween::Tween::Sequence();
    _sequence.Append(tween::Tween::To(get, set, 0.3f, time).SetTarget(*this));
    _sequence.Append(tween::Tween::To(get, set, 0.0f, 0.2f).SetTarget(*this));
    _sequence.SetTarget(*this);
    _sequence.OnComplete([self] {
        if (FXSwirlImageEffect* alive = self.Get()) alive->Disable();
    });
}

void FXSwirlImageEffect::Disable() {
    // The sequence is killed first so that no tween writes over the final 0, from which the next
    // Enable then swells.
    _sequence.Kill();
    gameObject().SetActive(false);
    SetPower(0.0f);
}

}  // namespace fx
