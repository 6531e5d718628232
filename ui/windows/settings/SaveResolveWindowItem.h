#pragma once
// One side of the save conflict window: the profile's name, level, coins and
// date texts and a background that shows whether this side is chosen.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class SaveResolveWindowItem : public platform::engine::Behaviour {
public:
    std::string Name() const;
    void SetName(std::string text);
    std::string Level() const;
    void SetLevel(std::string text);
    std::string Coins() const;
    void SetCoins(std::string text);
    std::string Date() const;
    void SetDate(std::string text);

    bool Selected() const { return _isSelected; }
    // Shows the selected or the not-selected background.
    void SetSelected(bool selected);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _name;
    platform::engine::ObjectRef<platform::ui::Text> _level;
    platform::engine::ObjectRef<platform::ui::Text> _coins;
    platform::engine::ObjectRef<platform::ui::Text> _date;
    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    std::string _notSelectedBgSprite;
    std::string _selectedBgSprite;
    bool _isSelected = false;
};

}  // namespace ui
