#pragma once
// Asks the pack manager to drop the downloaded main-line packs
// (ClearAllPacksSignal). No caption.

#include "ui/menu/buttons/dev/UIDevButton.h"

#include <cstdint>

namespace ui {

class UIResetPacksButton : public UIDevButton {
public:
    static constexpr std::string_view ClassName = "UIResetPacksButton";
    enum class RemovalWay : std::int32_t { One = 0, Two = 1 };
    using InjectBase = UIDevButton;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnButtonClick() override;

private:
    RemovalWay _removalWay = RemovalWay::One;  // scene data, not read
};

}  // namespace ui
