#pragma once
// Pooled effects on their way back to their pool: each one's graphic (an
// image or a sprite renderer) fades from its alpha to 0 over a fixed time,
// on the tweens' default ease and time scale, and the item is despawned when
// the fade ends. The owner calls Tick each frame with the frame's scaled
// time, before it starts new fades, so a fade started in its tick first
// moves in the next frame, as a tween would. A fade whose item or graphic is
// gone is dropped without a despawn.
//
// Kept in the owner's tick rather than a fade tween per item: making a
// tween allocates, and markers and signs expire in frames without a tap.
// This list allocates only while it grows past its largest size.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace fx {

template <class TItem, class TGraphic, class TPool>
class PooledFadeOut {
public:
    PooledFadeOut(TPool& pool, float seconds) : _pool(pool), _seconds(seconds) {
        _fading.reserve(8);
        _ended.reserve(8);
    }

    void Start(TItem& item, TGraphic& graphic) {
        const auto& tweens = platform::tween::TweenManager::Current();
        _fading.push_back(Entry{&item, &graphic, graphic.color().a, 0.0f, tweens.defaultEase()});
    }

    void Tick(float deltaTime) {
        if (_fading.empty()) return;
        const float dt = deltaTime * platform::tween::TweenManager::Current().timeScale();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _fading.size(); ++i) {
            Entry entry = _fading[i];
            TItem* item = entry.Item.Get();
            TGraphic* graphic = entry.Graphic.Get();
            if (item == nullptr || graphic == nullptr) continue;
            entry.Elapsed += dt;
            const float u = _seconds > 0.0f ? std::min(entry.Elapsed / _seconds, 1.0f) : 1.0f;
            const float eased = u >= 1.0f ? 1.0f : platform::tween::EvaluateEase(entry.Ease, u);
            graphic->SetColor(graphic->color().WithAlpha(entry.From - entry.From * eased));
            if (u >= 1.0f) {
                _ended.push_back(entry.Item);
            } else {
                _fading[kept++] = entry;
            }
        }
        _fading.resize(kept);
        // After the list is whole: a despawn may start another fade.
        for (std::size_t i = 0; i < _ended.size(); ++i) {
            if (TItem* item = _ended[i].Get()) _pool.Despawn(item);
        }
        _ended.clear();
    }

    // Every fading item back to the pool now.
    void ReturnAll() {
        std::vector<platform::engine::ObjectRef<TItem>> items;
        items.reserve(_fading.size());
        for (const Entry& entry : _fading) items.push_back(entry.Item);
        _fading.clear();
        for (const auto& ref : items) {
            if (TItem* item = ref.Get()) _pool.Despawn(item);
        }
    }

    std::size_t Count() const { return _fading.size(); }

private:
    struct Entry {
        platform::engine::ObjectRef<TItem> Item;
        platform::engine::ObjectRef<TGraphic> Graphic;
        float From = 1.0f;
        float Elapsed = 0.0f;
        platform::tween::Ease Ease = platform::tween::Ease::OutQuad;
    };

    TPool& _pool;
    float _seconds;
    std::vector<Entry> _fading;
    std::vector<platform::engine::ObjectRef<TItem>> _ended;
};

}  // namespace fx
