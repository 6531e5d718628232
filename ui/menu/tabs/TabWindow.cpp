#include "ui/menu/tabs/TabWindow.h"

#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/tabs/TabsManager.h"

#include <span>

template <>
struct platform::engine::FieldEnum<ui::ETabType> {
    static constexpr FieldEnumMember kMembers[] = {{"Home", 0}, {"Market", 1}, {"Clans", 2}, {"Leaderboard", 3}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace ui {

void TabWindow::Construct(TabsManager& tabsManager) { tabsManager.RegisterWindow(*this); }

void TabWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    if (_signalBus != nullptr) _signalBus->TryFire(TabWindowOpenedSignal{_tabType});
}

void TabWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_order", _order);
    fields.Field("_tabType", _tabType);
}

}  // namespace ui
