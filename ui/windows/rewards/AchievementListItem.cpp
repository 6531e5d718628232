/*
 * Fills one achievement row and rewrites its counter. Reinitialize takes the id and target from
 * the settings, then passes through SetCount, which later progress updates also call.
 */
#include "ui/windows/rewards/AchievementListItem.h"

#include "meta/rewards/achievements/SingleAchievementSettings.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Text.h"

namespace ui {

void AchievementListItem::Reinitialize(const meta::SingleAchievementSettings* achievement, int count) {
    _id = achievement != nullptr ? achievement->Id : std::string();
    if (platform::ui::Text* name = _nameText.Get()) name->SetText(_id);
    // With no achievement the target is 1, so a count of 0 reads "0/1".
    SetCount(count, achievement != nullptr ? achievement->Count : 1);
}

void AchievementListItem::SetCount(int count, int target) {
    if (platform::ui::Text* text = _countText.Get()) text->SetText(std::to_string(count) + "/" + std::to_string(target));
}

void AchievementListItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_nameText", _nameText);
    fields.Field("_countText", _countText);
}

}  // namespace ui
