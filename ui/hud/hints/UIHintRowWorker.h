#pragma once
// A worker row of a hint bubble: its header and one item, workers available
// against needed, or the question mark (or plus items of a plain
// definition). Items return to their pools with the row.

#include "platform/di/ComponentMemoryPool.h"
#include "ui/hud/hints/HintRowElement.h"
#include "ui/hud/hints/UIHintRowItem.h"
#include "ui/hud/hints/UIHintRowItemQuestion.h"
#include "ui/hud/hints/UIHintRowItemWorker.h"

#include <vector>

namespace ui {

struct UIRowDefinition;
struct UIRowDefinitionWorker;
struct UIRowDefinitionQuestion;

class UIHintRowWorker : public HintRowElement {
public:
    class Pool : public platform::di::ComponentMemoryPool<UIHintRowWorker, platform::engine::Transform*,
                                                          const UIRowDefinition*, const UIRowDefinitionWorker*,
                                                          const UIRowDefinitionQuestion*> {
    protected:
        void OnDespawned(UIHintRowWorker* row) override {
            ComponentMemoryPool::OnDespawned(row);
            row->ClearItems();
        }
    };

    // The header is the first text at or below the root.
    void Construct(UIHintRowItem::Pool& hintRowItemPool, UIHintRowItemWorker::Pool& hintRowItemWorkerPool,
                   UIHintRowItemQuestion::Pool& hintRowItemQuestionPool);
    void Reinitialize(platform::engine::Transform* parent, const UIRowDefinition* plain,
                      const UIRowDefinitionWorker* worker, const UIRowDefinitionQuestion* question);
    void ClearItems();
    void Despawned() { ClearItems(); }

    const std::vector<UIHintRowItem*>& GetItems() const { return _hintRowItems; }
    const std::vector<UIHintRowItemWorker*>& GetItemsWorker() const { return _hintRowItemsWorker; }
    const std::vector<UIHintRowItemQuestion*>& GetItemsQuestion() const { return _hintRowItemsQuestion; }
    const platform::ui::Text* GetHeader() const { return _header; }

private:
    void SetHeader(const std::string& header);

    std::vector<UIHintRowItem*> _hintRowItems;
    std::vector<UIHintRowItemWorker*> _hintRowItemsWorker;
    std::vector<UIHintRowItemQuestion*> _hintRowItemsQuestion;
    platform::ui::Text* _header = nullptr;
    UIHintRowItem::Pool* _hintRowItemPool = nullptr;
    UIHintRowItemWorker::Pool* _hintRowItemWorkerPool = nullptr;
    UIHintRowItemQuestion::Pool* _hintRowItemQuestionPool = nullptr;
};

}  // namespace ui
