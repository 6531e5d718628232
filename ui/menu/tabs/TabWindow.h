#pragma once
// The base of a bottom tab page (least form): a window of the tabs manager
// with its order in the pager and its transform; when it shows it announces
// its page (TabWindowOpenedSignal, where the bus declares it).

#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

namespace platform::engine {
class Transform;
}

namespace ui {

class TabsManager;

class TabWindow : public BaseWindow {
public:
    using InjectBase = BaseWindow;
    void Construct(TabsManager& tabsManager);

    int GetOrder() const { return _order; }
    platform::engine::Transform& GetTransform() { return transform(); }
    ETabType GetTabType() const { return _tabType; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    int _order = 0;
    ETabType _tabType = ETabType::Home;
};

// The leaderboard page, until it is built: an empty page under its class name.
class LeaderboardWindow : public TabWindow {
public:
    static constexpr std::string_view ClassName = "LeaderboardWindow";
};

}  // namespace ui
