// The two row kinds: the header and items of the definitions a row is
// spawned with.

#include "platform/engine/transform/Transform.h"
#include "platform/ui/graphics/Text.h"
#include "ui/hud/hints/UIHintRow.h"
#include "ui/hud/hints/UIHintRowWorker.h"
#include "ui/hud/hints/UIRowDefinition.h"

namespace ui {

namespace {

// Last first: the pool hands out its last returned item first, so the same
// content spawned again gets the same items in the same places (and their
// icons need not be asked for again).
template <class TItem, class TPool>
void ReturnAll(std::vector<TItem*>& items, TPool* pool) {
    // Pool pointers are null until Construct has run. A row cleared before that has spawned
    // nothing, so only the list is left to empty.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (pool != nullptr) pool->Despawn(*it);
    }
    // Once despawned, the items belong to the pool again. A pointer left here would be despawned a
    // second time by the next ClearItems, which runs both on reuse and on despawn.
    items.clear();
}

}  // namespace

void UIHintRow::Construct(UIHintRowItem::Pool& hintRowItemPool, UIHintRowItemNegative::Pool& hintRowItemNegativePool,
                          UIHintRowItemMixed::Pool& hintRowItemAdditionalPool,
                          UIHintRowItemText::Pool& hintRowItemTextPool) {
    // Only addresses are kept, so the pools must outlive the row: ClearItems still needs them when
    // the row goes away.
    _hintRowItemPool = &hintRowItemPool;
    _hintRowItemNegativePool = &hintRowItemNegativePool;
    _hintRowItemAdditionalPool = &hintRowItemAdditionalPool;
    _hintRowItemTextPool = &hintRowItemTextPool;
    // Looked up once, before Reinitialize puts items under this row, so that the text of an item
    // cannot be taken for the header.
    _header = GetComponentInChildren<platform::ui::Text>(true);
}

void UIHintRow::SetHeader(const std::string& header) {
    if (_header != nullptr) _header->SetText(header);
}

void UIHintRow::Reinitialize(platform::engine::Transform* parent, const UIRowDefinition* plain,
                             const UIRowDefinitionNegative* negative, const UIRowDefinitionMixed* mixed,
                             const UIRowDefinitionSlash* slash) {
    // Items from an earlier call go back first; otherwise a row filled twice in succession would
    // show the old items beside the new ones.
    ClearItems();
    Place(parent);
    platform::engine::Transform* self = &transform();
    // The definitions are tested independently, not as alternatives. If several are given, their
    // items add up in the order of these blocks and the last header wins; if none is given, the
    // row has no items and keeps its former header text.
    if (plain != nullptr) {
        SetHeader(plain->Header);
        for (const level::ResourceStack& stack : plain->Resources) {
            _hintRowItems.push_back(_hintRowItemPool->Spawn(self, stack));
        }
    }
    if (negative != nullptr) {
        SetHeader(negative->Header);
        for (const level::ResourceStack& stack : negative->Resources) {
            _hintRowItemsNegative.push_back(_hintRowItemNegativePool->Spawn(self, stack));
        }
    }
    if (mixed != nullptr) {
        SetHeader(mixed->Header);
        // Both lists are paired by index. With three resources and two held amounts, the third
        // item is spawned with a held stack of 0 of its own resource type.
        for (std::size_t i = 0; i < mixed->Resources.size(); ++i) {
            // A shorter list of held amounts reads as none held.
            const level::ResourceStack have = i < mixed->ResourcesNotEnough.size()
                                                  ? mixed->ResourcesNotEnough[i]
                                                  : level::ResourceStack(0, mixed->Resources[i].ResourceType);
            _hintRowItemsAdditional.push_back(
                _hintRowItemAdditionalPool->Spawn(self, have, mixed->Resources[i], mixed->Color));
        }
    }
    if (slash != nullptr) {
        SetHeader(slash->Header);
        // Items and separators are spawned alternately: three resources give item, slash, item,
        // slash, item. A single resource gets no slash, and an empty list spawns nothing.
        for (std::size_t i = 0; i < slash->Resources.size(); ++i) {
            _hintRowItems.push_back(_hintRowItemPool->Spawn(self, slash->Resources[i]));
            if (i + 1 < slash->Resources.size()) _hintRowItemsText.push_back(_hintRowItemTextPool->Spawn(self, "/"));
        }
    }
}

// Each list returns to the pool it was spawned from. Slash rows need no list of their own for
// resources, as they share the plain one.
void UIHintRow::ClearItems() {
    ReturnAll(_hintRowItems, _hintRowItemPool);
    ReturnAll(_hintRowItemsNegative, _hintRowItemNegativePool);
    ReturnAll(_hintRowItemsAdditional, _hintRowItemAdditionalPool);
    ReturnAll(_hintRowItemsText, _hintRowItemTextPool);
}

void UIHintRowWorker::Construct(UIHintRowItem::Pool& hintRowItemPool, UIHintRowItemWorker::Pool& hintRowItemWorkerPool,
                                UIHintRowItemQuestion::Pool& hintRowItemQuestionPool) {
    _hintRowItemPool = &hintRowItemPool;
    _hintRowItemWorkerPool = &hintRowItemWorkerPool;
    _hintRowItemQuestionPool = &hintRowItemQuestionPool;
    _header = GetComponentInChildren<platform::ui::Text>(true);
}

void UIHintRowWorker::SetHeader(const std::string& header) {
    if (_header != nullptr) _header->SetText(header);
}

void UIHintRowWorker::Reinitialize(platform::engine::Transform* parent, const UIRowDefinition* plain,
                                   const UIRowDefinitionWorker* worker, const UIRowDefinitionQuestion* question) {
    ClearItems();
    Place(parent);
    platform::engine::Transform* self = &transform();
    if (plain != nullptr) {
        SetHeader(plain->Header);
        for (const level::ResourceStack& stack : plain->Resources) {
            _hintRowItems.push_back(_hintRowItemPool->Spawn(self, stack));
        }
    }
    if (worker != nullptr) {
        SetHeader(worker->Header);
        // One item stands for the whole definition, with the available count passed before the
        // needed one. The inherited Resources list is not read here.
        _hintRowItemsWorker.push_back(
            _hintRowItemWorkerPool->Spawn(self, worker->WorkerType, worker->Sprite, worker->Worker, worker->NeedWorker));
    }
    if (question != nullptr) {
        SetHeader(question->Header);
        // The question item takes nothing but its parent; the definition supplies just the header.
        _hintRowItemsQuestion.push_back(_hintRowItemQuestionPool->Spawn(self));
    }
}

void UIHintRowWorker::ClearItems() {
    ReturnAll(_hintRowItems, _hintRowItemPool);
    ReturnAll(_hintRowItemsWorker, _hintRowItemWorkerPool);
    ReturnAll(_hintRowItemsQuestion, _hintRowItemQuestionPool);
}

}  // namespace ui
