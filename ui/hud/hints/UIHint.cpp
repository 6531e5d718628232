/*
 * Drives one reusable hint bubble: its art, rows, scale, place on screen and fades. Construct
 * caches the components and requests the art; after that Reinitialize opens a spawn for a
 * provider, AddRow and FitToScreen shape it, the fades show and hide it, and Despawned hands the
 * rows back. The type is a set of flags, a kind plus sides, and doubles as the key into _sprites,
 * so changing a side means choosing the picture again. FitToScreen relies on the current provider
 * to move the bubble to another anchor.
 */
#include "ui/hud/hints/UIHint.h"

#include "platform/engine/host/Screen.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/hud/bars/common/BarPlacement.h"
#include "ui/hud/hints/IHintProvider.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

using platform::engine::Vector3;

constexpr std::int32_t Bits(UIHintType type) { return static_cast<std::int32_t>(type); }
constexpr UIHintType Type(std::int32_t bits) { return static_cast<UIHintType>(bits); }

// Ten kinds times four sides make 40 art requests per bubble. ErrorNoWorkers is left out because
// its entries are filled from the ErrorNoFreeWorkers answers.
constexpr UIHintType kArtKinds[] = {UIHintType::Give,
                                    UIHintType::Require,
                                    UIHintType::ErrorNoFreeWorkers,
                                    UIHintType::ErrorNoFreeWorkersDouble,
                                    UIHintType::ErrorNoFreeDinosaurs,
                                    UIHintType::ErrorNoPath,
                                    UIHintType::ErrorNoPathHome,
                                    UIHintType::ErrorNoResources,
                                    UIHintType::ErrorNeedFood,
                                    UIHintType::NeedWater};
constexpr UIHintType kArtSides[] = {UIHintType::Up, UIHintType::Down, UIHintType::Left, UIHintType::Right};

// The keys an answer for (kind + side) is stored under.
int StoredKeys(UIHintType kind, UIHintType side, std::int32_t (&keys)[2]) {
    // Up is stored under the bare kind, without a side flag, which is the key a bubble has before
    // any flip. Left and Right are stored with and without Down, because FitToScreen can add Down
    // first and a sideways flag after it.
    const std::int32_t k = Bits(kind);
    switch (side) {
        case UIHintType::Up: keys[0] = k; return 1;
        case UIHintType::Down: keys[0] = k | Bits(UIHintType::Down); return 1;
        default:
            keys[0] = k | Bits(side);
            keys[1] = k | Bits(side) | Bits(UIHintType::Down);
            return 2;
    }
}

}  // namespace

// Has to run before the first spawn. The components and the Body child may be absent, so later
// code tests them before use. The pivot is remembered here for Despawned to restore.
void UIHint::Construct(UIHintRow::Pool* hintRowPool, UIHintRowWorker::Pool* hintRowWorkerPool,
                       IUIIconLocator* uiIconLocator) {
    _hintRowPool = hintRowPool;
    _hintRowWorkerPool = hintRowWorkerPool;
    _uiIconLocator = uiIconLocator;
    _background = GetComponent<platform::ui::Image>();
    if (platform::engine::Transform* body = transform().Find("Body")) {
        _bodyImage = body->gameObject().GetComponent<platform::ui::Image>();
    }
    _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
    _rectTransform = GetComponent<platform::ui::RectTransform>();
    if (_rectTransform != nullptr) _initPivot = _rectTransform->pivot();
    _vlg = GetComponent<platform::ui::VerticalLayoutGroup>();
    AskArt();
}

void UIHint::AskArt() {
    if (_uiIconLocator == nullptr) return;
    // An answer may arrive after the bubble is gone, so the callback holds an ObjectRef instead of
    // this. It just fills the map; the picture changes at the next SetImage.
    platform::engine::ObjectRef<UIHint> self(this);
    for (UIHintType kind : kArtKinds) {
        for (UIHintType side : kArtSides) {
            _uiIconLocator->GetHintIconAsync(kind | side, [self, kind, side](const std::string& sprite) {
                UIHint* alive = self.Get();
                if (alive == nullptr || sprite.empty()) return;
                std::int32_t keys[2];
                const int count = StoredKeys(kind, side, keys);
                for (int i = 0; i < count; ++i) {
                    alive->_sprites[keys[i]] = sprite;
                    // No-workers hints share the no-free-workers art.
                    if (kind == UIHintType::ErrorNoFreeWorkers) {
                        // Swaps the kind bits and keeps the rest, so the side flags carry over to
                        // the ErrorNoWorkers key.
                        alive->_sprites[(keys[i] & ~Bits(UIHintType::ErrorNoFreeWorkers)) |
                                        Bits(UIHintType::ErrorNoWorkers)] = sprite;
                    }
                }
            });
        }
    }
}

std::string UIHint::SpriteFor(UIHintType key) const {
    auto it = _sprites.find(Bits(key));
    return it != _sprites.end() ? it->second : std::string();
}

// Replaces the side flags along with the kind, and neither moves nor refits the bubble.
UIHint& UIHint::SetType(UIHintType type) {
    _hintType = type;
    SetImage();
    return *this;
}

UIHint& UIHint::SetPosition(const Vector3& position) {
    PlaceAtWorldPoint(*this, position);
    return *this;
}

UIHint& UIHint::AddRow(const UIRowDefinition& row) {
    // A record of an earlier spawn is refilled: its lists keep their memory.
    Row added;
    if (!_spareRows.empty()) {
        added = std::move(_spareRows.back());
        _spareRows.pop_back();
    }
    const auto* mixed = dynamic_cast<const UIRowDefinitionMixed*>(&row);
    const auto* worker = dynamic_cast<const UIRowDefinitionWorker*>(&row);
    // Each field is written, with a default where the row type lacks it, because a refilled record
    // still holds the values of an earlier row. A new field of Row needs a line here too.
    added.Kind = row.Kind();
    added.Header = row.Header;
    added.Resources = row.Resources;
    added.Color = mixed != nullptr ? mixed->Color : platform::engine::Color();
    if (mixed != nullptr) {
        added.ResourcesNotEnough = mixed->ResourcesNotEnough;
    } else {
        added.ResourcesNotEnough.clear();
    }
    added.Worker = worker != nullptr ? worker->Worker : 0;
    added.NeedWorker = worker != nullptr ? worker->NeedWorker : 0;
    if (worker != nullptr) {
        added.Sprite = worker->Sprite;
    } else {
        added.Sprite.clear();
    }
    added.WorkerType = worker != nullptr ? worker->WorkerType : level::EWorkerType{};
    _added.push_back(std::move(added));

    platform::engine::Transform* self = &transform();
    // The kind picks the pool, and the one non-null definition pointer tells the spawned row what
    // to show. The static casts trust Kind() to match the real class. Without the pool no row
    // appears, though the record in _added stays.
    switch (row.Kind()) {
        case UIRowKind::Worker:
            if (_hintRowWorkerPool != nullptr) _hintRowsWorker.push_back(_hintRowWorkerPool->Spawn(self, nullptr, worker, nullptr));
            break;
        case UIRowKind::Question:
            if (_hintRowWorkerPool != nullptr) {
                _hintRowsWorker.push_back(_hintRowWorkerPool->Spawn(
                    self, nullptr, nullptr, static_cast<const UIRowDefinitionQuestion*>(&row)));
            }
            break;
        default:
            if (_hintRowPool == nullptr) break;
            _hintRows.push_back(_hintRowPool->Spawn(
                self, row.Kind() == UIRowKind::Plain ? &row : nullptr,
                row.Kind() == UIRowKind::Negative ? static_cast<const UIRowDefinitionNegative*>(&row) : nullptr, mixed,
                row.Kind() == UIRowKind::Slash ? static_cast<const UIRowDefinitionSlash*>(&row) : nullptr));
            break;
    }
    return *this;
}

void UIHint::SetScale(float scale) { transform().SetLocalScale({scale, scale, scale}); }
UIHint& UIHint::SetNormalHint() {
    SetScale(1.0f);
    return *this;
}
UIHint& UIHint::SetSmallHint() {
    SetScale(0.5f);
    return *this;
}
UIHint& UIHint::SetMediumHint() {
    SetScale(0.75f);
    return *this;
}

// Goes back to full scale, which undoes the shrinking SetImage may have done for the picture.
UIHint& UIHint::ClearIcon() {
    if (_bodyImage != nullptr) _bodyImage->SetEnabled(false);
    return SetNormalHint();
}

UIHint& UIHint::ClearBackground() {
    if (_background != nullptr) _background->SetEnabled(false);
    return SetNormalHint();
}

UIHint& UIHint::SetBackground(bool enabled) {
    if (_background != nullptr) _background->SetEnabled(enabled);
    return *this;
}

UIHint& UIHint::SetErrorAnimation() {
    if ((Bits(_hintType) & kErrorMask) == 0) return *this;
    // Finishes a running shake first; otherwise the new one would start from a displaced point and
    // the bubble would drift. The shake lasts half a second with a strength of 5 on each axis.
    platform::tween::Complete(transform(), true);
    platform::tween::DOShakePosition(transform(), 0.5f, Vector3{5.0f, 5.0f, 5.0f}, 10, 90.0f, false, true);
    return *this;
}

// The lists hold rows only if their pool exists, so the pools need no null test here.
UIHint& UIHint::ClearRows() {
    // Last first, so that the same rows come back in the same order (see ReturnAll).
    for (auto it = _hintRows.rbegin(); it != _hintRows.rend(); ++it) _hintRowPool->Despawn(*it);
    for (auto it = _hintRowsWorker.rbegin(); it != _hintRowsWorker.rend(); ++it) _hintRowWorkerPool->Despawn(*it);
    _hintRows.clear();
    _hintRowsWorker.clear();
    for (Row& row : _added) _spareRows.push_back(std::move(row));
    _added.clear();
    return *this;
}

// The art of the exact type; the sprite is known by name, so its border and
// pivot are the template's own.
void UIHint::SetImage() {
    // Kinds in the background mask draw on the root image and hide the body; the others do the
    // reverse and drop the layout padding. A background kind whose art is not known yet returns
    // with both images untouched.
    const std::int32_t type = Bits(_hintType);
    auto it = _sprites.find(type);
    if ((type & kBackgroundMask) != 0) {
        if (it == _sprites.end()) return;
        if (_bodyImage != nullptr) _bodyImage->SetEnabled(false);
        if (_background != nullptr) {
            _background->SetEnabled(true);
            _background->SetSprite(it->second);
        }
        return;
    }
    if (it != _sprites.end()) {
        if (_background != nullptr) _background->SetEnabled(false);
        if (_bodyImage != nullptr) {
            _bodyImage->SetEnabled(true);
            _bodyImage->SetSprite(it->second);
        }
        if (_vlg != nullptr) _vlg->SetPadding({});
    }
    // Runs even without art: a kind outside the full-size mask drops to half scale, so a caller
    // that wants another scale must set it after SetImage.
    if ((type & kFullSizeMask) == 0) SetSmallHint();
}

void UIHint::FitToScreen() {
    _fitted = true;
    if (_rectTransform == nullptr) return;
    // Layout is normally deferred, so without this the corners would not reflect rows just added.
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(gameObject());
    Vector3 corners[4];
    if (!_rectTransform->GetWorldCorners(corners)) return;
    auto* canvas = gameObject().GetComponentInParent<platform::ui::Canvas>(true);
    if (canvas == nullptr) return;
    const platform::ui::Canvas& root = canvas->rootCanvas();
    const auto width = static_cast<float>(platform::engine::Screen::width());
    const auto height = static_cast<float>(platform::engine::Screen::height());
    // The left margin is an eighth of the width and the top margin three sixteenths of the height.
    // On a 1920 by 1080 screen the limits are x = 240 and y = 877.5; the right limit is the screen
    // edge itself.
    const float leftLimit = root.ScreenToWorldPoint({0.125f * width, 0.0f}).x;
    const Vector3 topRight = root.ScreenToWorldPoint({width, height - 0.1875f * height});

    // Side flags add up and are not cleared, so Down followed by Right looks up the art for kind,
    // Down and Right together. The position is replaced each time, so the last flip decides the
    // anchor.
    auto flip = [this](UIHintType side, level::EHintPositionType anchor) {
        _hintType = _hintType | side;
        SetImage();
        if (_currentHintProvider != nullptr) SetPosition(_currentHintProvider->GetHintPosition(anchor));
    };
    // Overshoots start at zero, so corners inside the limits add nothing. With a right limit of 10
    // and a corner at 12, right becomes 2 and the bubble moves to the Left anchor. They are
    // measured once, before any flip.
    float top = 0.0f, left = 0.0f, right = 0.0f;
    for (const Vector3& corner : corners) {
        top = std::max(top, corner.y - topRight.y);
        left = std::max(left, leftLimit - corner.x);
        right = std::max(right, corner.x - topRight.x);
    }
    if (top > 0.0f) flip(UIHintType::Down, level::EHintPositionType::Down);
    if (left > 0.0f) flip(UIHintType::Right, level::EHintPositionType::Right);
    if (right > 0.0f) flip(UIHintType::Left, level::EHintPositionType::Left);
}

void UIHint::FadeIn(Callback callback) {
    if (_canvasGroup == nullptr) {
        if (callback) callback();
        return;
    }
    _canvasGroup->SetAlpha(0.0f);
    platform::tween::Complete(*_canvasGroup, true);
    auto tween = platform::tween::DOFade(*_canvasGroup, 1.0f, 0.3f);
    // Waits one frame plus 0.1 s before the fade: at 60 frames per second the bubble is fully
    // visible after about 0.42 s.
    tween.SetDelay(platform::engine::Time::deltaTime() + 0.1f);
    if (callback) tween.OnComplete(std::move(callback));
}

void UIHint::FadeTo(float alpha, float duration, Callback callback) {
    // The callbacks of a fade-out that was killed before it ended never run.
    if (!_fadeOut.IsActive()) _fadeChain.clear();
    // Queued apart from _fadeChain, because the Complete below runs the chain of the fade still in
    // progress, and this callback belongs to the new one.
    if (callback) OnFadeOutCallback.push_back(std::move(callback));
    if (_canvasGroup == nullptr) {
        _fadeChain.swap(OnFadeOutCallback);
        RunFadeChain();
        return;
    }
    platform::tween::Complete(*_canvasGroup, true);
    // The running fade-out has run its chain (Complete); the queued
    // callbacks become the new one's. The lists swap, so neither allocates.
    for (Callback& queued : OnFadeOutCallback) _fadeChain.push_back(std::move(queued));
    OnFadeOutCallback.clear();
    _fadeOut = platform::tween::DOFade(*_canvasGroup, alpha, duration);
    if (!_fadeChain.empty()) {
        _fadeOut.OnComplete([self = platform::engine::ObjectRef<UIHint>(this)] {
            if (UIHint* alive = self.Get()) alive->RunFadeChain();
        });
    }
}

void UIHint::RunFadeChain() {
    // Callbacks may fade again: they queue into the emptied list.
    std::vector<Callback> chain;
    // The first swap takes the spare buffer, the second trades it for the queued callbacks, so
    // _fadeChain is empty but keeps memory. A nested run may have returned a buffer meanwhile,
    // hence the capacity test at the end, which keeps the larger.
    chain.swap(_fadeChainSpare);
    chain.swap(_fadeChain);
    for (const Callback& done : chain) done();
    chain.clear();
    if (chain.capacity() > _fadeChainSpare.capacity()) chain.swap(_fadeChainSpare);
}

void UIHint::FadeOut(Callback callback) { FadeTo(0.0f, 0.3f, std::move(callback)); }
void UIHint::FadeFastOut(Callback callback) { FadeTo(0.0f, 0.05f, std::move(callback)); }
void UIHint::FadeVeryFastOut(Callback callback) { FadeTo(0.0f, 0.0f, std::move(callback)); }

// Order matters: the new number makes pending hides of the previous spawn stale, the provider is
// set before FitToScreen may ask it for an anchor, and the scale is reset before SetImage may
// halve it. The bubble stays transparent until a fade-in. Rows come later, so callers that add
// them fit again.
void UIHint::Reinitialize(IHintProvider* provider, UIHintType type) {
    ++_spawnId;
    _spawned = true;
    _fitted = false;
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0.0f);
    _currentHintProvider = provider;
    ClearRows();
    // A reused bubble starts at normal size, whatever its last spawn set.
    SetNormalHint();
    if (provider != nullptr) SetPosition(provider->GetHintPosition(level::EHintPositionType::Up));
    _hintType = type;
    SetImage();
    FitToScreen();
}

void UIHint::Despawned() {
    ClearRows();
    if (_rectTransform != nullptr) _rectTransform->SetPivot(_initPivot);
    SetPosition({1.0f, 1.0f, 1.0f});
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0.0f);
    // With no provider, a later FitToScreen can still change the side flags but no longer moves
    // the bubble.
    _currentHintProvider = nullptr;
    _spawned = false;
}

Vector3 UIHint::Position() const { return WorldPointOf(*this); }
// One axis is enough, since SetScale writes the same value to all three.
float UIHint::Scale() const { return transform().localScale().x; }
// Without a canvas group nothing can fade the bubble, so it counts as opaque.
float UIHint::Alpha() const { return _canvasGroup != nullptr ? _canvasGroup->alpha() : 1.0f; }

}  // namespace ui
