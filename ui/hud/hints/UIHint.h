#pragma once
// A hint bubble over a map object, pooled (UIHint::Pool, spawned with the
// provider and the type). Built by chaining: SetType, SetPosition, AddRow...,
// then FitToScreen, each step answering the bubble. The type's content flags
// pick background mode (Give, Require, ErrorNoResources: a bubble holding
// rows) or icon mode (the child "Body"); the direction flags that fitting
// adds pick the art drawn for that side. The art is asked of the icon
// locator once per bubble object (forty keys) and arrives later; until a
// key's answer is in, selecting it leaves the images as they were.
//
// Spawn (the pool's Reinitialize): alpha 0, rows cleared, placed at the
// provider's Up anchor at normal size, typed, fitted. A return to the pool
// (Despawned) clears the rows, puts the template pivot back and parks the
// bubble at (1, 1, 1) with alpha 0. Fades act on the root's canvas group; a
// fade-out runs every callback queued for it when it ends (none when it is
// killed first), and a new fade first completes the running one. A bubble that was never injected (no
// pools or locator) keeps only what it was told. The level's providers call
// the bubble through its virtual operations (the level library does not
// link the interface's).

#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Tween.h"
#include "ui/hud/hints/UIHintRow.h"
#include "ui/hud/hints/UIHintRowWorker.h"
#include "ui/hud/hints/UIHintType.h"
#include "ui/hud/hints/UIRowDefinition.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::ui {
class CanvasGroup;
class Image;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace platform::ui

namespace ui {

class IHintProvider;
class IUIIconLocator;
class UIHintPool;

class UIHint : public platform::engine::Behaviour {
public:
    using Pool = UIHintPool;
    using Callback = std::function<void()>;

    // What a row was asked to show, in order of adding (for readers of the
    // bubble's content; the drawn rows are GetRows / GetRowsWorker).
    struct Row {
        UIRowKind Kind = UIRowKind::Plain;
        std::string Header;
        level::ResourceStacks Resources;
        platform::engine::Color Color;
        level::ResourceStacks ResourcesNotEnough;
        int Worker = 0;
        int NeedWorker = 0;
        std::string Sprite;
        level::EWorkerType WorkerType{};
    };

    static constexpr std::int32_t kBackgroundMask = 259;  // Give, Require, ErrorNoResources
    static constexpr std::int32_t kFullSizeMask = 1660;
    static constexpr std::int32_t kErrorMask = 1020;      // ErrorNoFreeWorkers .. ErrorNeedFood
    static constexpr std::int32_t kDirectionMask = 2048 | 4096 | 8192 | 16384;

    // Takes the root's image (background), canvas group, rect transform and
    // vertical layout group, the image of the child "Body", and asks for the art.
    void Construct(UIHintRow::Pool* hintRowPool, UIHintRowWorker::Pool* hintRowWorkerPool,
                   IUIIconLocator* uiIconLocator);

    virtual UIHint& SetType(UIHintType type);
    virtual UIHint& SetPosition(const platform::engine::Vector3& position);
    virtual UIHint& AddRow(const UIRowDefinition& row);
    virtual UIHint& SetNormalHint();
    virtual UIHint& SetSmallHint();
    virtual UIHint& SetMediumHint();
    virtual UIHint& ClearIcon();
    virtual UIHint& ClearBackground();
    virtual UIHint& SetBackground(bool enabled);
    virtual UIHint& SetErrorAnimation();
    virtual UIHint& ClearRows();

    virtual void FitToScreen();
    UIHintType GetHintType() const { return _hintType; }
    virtual void FadeIn(Callback callback = {});
    virtual void FadeOut(Callback callback = {});
    virtual void FadeFastOut(Callback callback = {});
    virtual void FadeVeryFastOut(Callback callback = {});

    virtual void Reinitialize(IHintProvider* provider, UIHintType type);
    virtual void Despawned();

    IHintProvider* GetProvider() const { return _currentHintProvider; }
    const std::vector<Row>& Rows() const { return _added; }
    const std::vector<UIHintRow*>& GetRows() const { return _hintRows; }
    const std::vector<UIHintRowWorker*>& GetRowsWorker() const { return _hintRowsWorker; }
    // The world point the bubble was placed at.
    virtual platform::engine::Vector3 Position() const;
    virtual float Scale() const;
    virtual float Alpha() const;
    bool IsFitted() const { return _fitted; }
    // Which spawn of the bubble object this is, to tell a later spawn from it.
    int SpawnId() const { return _spawnId; }
    // Out of the pool (between Reinitialize and Despawned).
    bool IsSpawned() const { return _spawned; }
    // The art stored for a full type key; empty when none has arrived.
    std::string SpriteFor(UIHintType key) const;
    platform::ui::Image* GetBodyImage() const { return _bodyImage; }
    platform::ui::Image* GetBackgroundImage() const { return _background; }

private:
    void SetImage();
    void SetScale(float scale);
    void FadeTo(float alpha, float duration, Callback callback);
    void RunFadeChain();
    void AskArt();

    std::vector<UIHintRow*> _hintRows;
    std::vector<UIHintRowWorker*> _hintRowsWorker;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    platform::ui::Image* _bodyImage = nullptr;
    platform::ui::Image* _background = nullptr;
    UIHintRow::Pool* _hintRowPool = nullptr;
    UIHintRowWorker::Pool* _hintRowWorkerPool = nullptr;
    UIHintType _hintType = UIHintType::Give;
    platform::ui::RectTransform* _rectTransform = nullptr;
    IUIIconLocator* _uiIconLocator = nullptr;
    platform::engine::Vector2 _initPivot{0.5f, 0.5f};
    platform::ui::VerticalLayoutGroup* _vlg = nullptr;
    IHintProvider* _currentHintProvider = nullptr;
    std::vector<Callback> OnFadeOutCallback;
    platform::tween::Tween _fadeOut;      // the last fade-out
    std::vector<Callback> _fadeChain;     // what it runs when it ends
    std::vector<Callback> _fadeChainSpare;
    std::unordered_map<std::int32_t, std::string> _sprites;
    std::vector<Row> _added;
    std::vector<Row> _spareRows;  // records of cleared rows, refilled by AddRow
    bool _fitted = false;
    int _spawnId = 0;
    bool _spawned = false;
};

class UIHintPool : public platform::di::ComponentMemoryPool<UIHint, IHintProvider*, UIHintType> {
protected:
    void OnDespawned(UIHint* hint) override {
        ComponentMemoryPool::OnDespawned(hint);
        hint->Despawned();
    }
};

}  // namespace ui
