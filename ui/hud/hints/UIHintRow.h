#pragma once
// A resource row of a hint bubble: its header and the items of the one
// definition it is spawned with (plus, negative, have/need, or plus items
// separated by "/" texts). Items return to their pools with the row.

#include "platform/di/ComponentMemoryPool.h"
#include "ui/hud/hints/HintRowElement.h"
#include "ui/hud/hints/UIHintRowItem.h"
#include "ui/hud/hints/UIHintRowItemMixed.h"
#include "ui/hud/hints/UIHintRowItemNegative.h"
#include "ui/hud/hints/UIHintRowItemText.h"

#include <vector>

namespace ui {

struct UIRowDefinition;
struct UIRowDefinitionNegative;
struct UIRowDefinitionMixed;
struct UIRowDefinitionSlash;

class UIHintRow : public HintRowElement {
public:
    class Pool
        : public platform::di::ComponentMemoryPool<UIHintRow, platform::engine::Transform*, const UIRowDefinition*,
                                                   const UIRowDefinitionNegative*, const UIRowDefinitionMixed*,
                                                   const UIRowDefinitionSlash*> {
    protected:
        void OnDespawned(UIHintRow* row) override {
            ComponentMemoryPool::OnDespawned(row);
            row->ClearItems();
        }
    };

    // The header is the first text at or below the root.
    void Construct(UIHintRowItem::Pool& hintRowItemPool, UIHintRowItemNegative::Pool& hintRowItemNegativePool,
                   UIHintRowItemMixed::Pool& hintRowItemAdditionalPool, UIHintRowItemText::Pool& hintRowItemTextPool);
    // Any of the definitions may be none; callers give one.
    void Reinitialize(platform::engine::Transform* parent, const UIRowDefinition* plain,
                      const UIRowDefinitionNegative* negative, const UIRowDefinitionMixed* mixed,
                      const UIRowDefinitionSlash* slash);
    void ClearItems();
    void Despawned() { ClearItems(); }

    const std::vector<UIHintRowItem*>& GetItems() const { return _hintRowItems; }
    const std::vector<UIHintRowItemNegative*>& GetItemsNegative() const { return _hintRowItemsNegative; }
    const std::vector<UIHintRowItemMixed*>& GetItemsAdditional() const { return _hintRowItemsAdditional; }
    const std::vector<UIHintRowItemText*>& GetItemsText() const { return _hintRowItemsText; }
    const platform::ui::Text* GetHeader() const { return _header; }

private:
    void SetHeader(const std::string& header);

    std::vector<UIHintRowItem*> _hintRowItems;
    std::vector<UIHintRowItemNegative*> _hintRowItemsNegative;
    std::vector<UIHintRowItemMixed*> _hintRowItemsAdditional;
    std::vector<UIHintRowItemText*> _hintRowItemsText;
    platform::ui::Text* _header = nullptr;
    UIHintRowItem::Pool* _hintRowItemPool = nullptr;
    UIHintRowItemNegative::Pool* _hintRowItemNegativePool = nullptr;
    UIHintRowItemMixed::Pool* _hintRowItemAdditionalPool = nullptr;
    UIHintRowItemText::Pool* _hintRowItemTextPool = nullptr;
};

}  // namespace ui
