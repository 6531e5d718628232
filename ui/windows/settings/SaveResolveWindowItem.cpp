/*
 * Puts one profile's texts and its chosen or unchosen background on screen, with the text getters
 * and setters going through two helpers that look up the scene reference on each call. The texts
 * live in the Text components and are not cached here, so a value set while its reference is unset
 * is dropped and reads back as empty. DescribeFields names the references and sprites the other
 * methods work on.
 */
#include "ui/windows/settings/SaveResolveWindowItem.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace ui {

namespace {

std::string TextOf(const platform::engine::ObjectRef<platform::ui::Text>& ref) {
    const platform::ui::Text* text = ref.Get();
    return text != nullptr ? text->text() : std::string();
}

void SetTextOf(const platform::engine::ObjectRef<platform::ui::Text>& ref, std::string value) {
    if (platform::ui::Text* text = ref.Get()) text->SetText(std::move(value));
}

}  // namespace

std::string SaveResolveWindowItem::Name() const { return TextOf(_name); }
void SaveResolveWindowItem::SetName(std::string text) { SetTextOf(_name, std::move(text)); }
std::string SaveResolveWindowItem::Level() const { return TextOf(_level); }
void SaveResolveWindowItem::SetLevel(std::string text) { SetTextOf(_level, std::move(text)); }
std::string SaveResolveWindowItem::Coins() const { return TextOf(_coins); }
void SaveResolveWindowItem::SetCoins(std::string text) { SetTextOf(_coins, std::move(text)); }
std::string SaveResolveWindowItem::Date() const { return TextOf(_date); }
void SaveResolveWindowItem::SetDate(std::string text) { SetTextOf(_date, std::move(text)); }

void SaveResolveWindowItem::SetSelected(bool selected) {
    // The flag is stored before the image is looked up, so Selected() gives the new state even
    // when no background is set.
    _isSelected = selected;
    if (platform::ui::Image* background = _backgroundImage.Get()) {
        background->SetSprite(selected ? _selectedBgSprite : _notSelectedBgSprite);
    }
}

void SaveResolveWindowItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_name", _name);
    fields.Field("_level", _level);
    fields.Field("_coins", _coins);
    fields.Field("_date", _date);
    fields.Field("_backgroundImage", _backgroundImage);
    fields.Field("_notSelectedBgSprite", _notSelectedBgSprite);
    fields.Field("_selectedBgSprite", _selectedBgSprite);
}

}  // namespace ui
