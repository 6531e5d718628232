#pragma once
// An interface bar drawn by a filled image: Progress is the foreground
// image's fill amount. SetForegroundSprite swaps the foreground's sprite by
// kind (a kind already shown, or one without an entry, changes nothing).
// GetProgressPosition is where effects land, at the edge of a filled
// foreground: a radial 360 fill turns "_rotor" to the fill (clockwise
// negative) and answers "_pivot" on its rim; a horizontal or vertical fill
// moves "_pivot" (anchored at the foreground's centre) along the fill axis to
// the edge and answers it. Other fills, a foreground that is not filled, or
// "_useRotorPivot" off answer the bar's own position. The pivot's anchored
// and local positions both move. Positions are world points of the objects'
// screen rectangles through their canvas (in front of a camera canvas's
// camera); the layout does not turn rectangles, so a pivot below the rotor is
// turned with it by hand. Made with fill 0 and the Default kind.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <string>
#include <vector>

namespace platform::ui {
class Image;
}

namespace ui {

enum class UIProgressBarSpriteType : int { Default = 0, LowTime = 1 };

struct UIProgressBarSpriteSettings {
    UIProgressBarSpriteType SpriteType = UIProgressBarSpriteType::Default;
    std::string SpriteImage;
    bool IsValid() const { return !SpriteImage.empty(); }
};

class UIProgressBar : public platform::engine::Behaviour {
public:
    float Progress() const;
    void SetProgress(float progress);
    bool IsVisible() const;
    void SetVisible(bool visible);

    void ResetState(float defaultFill);
    void SetForegroundSprite(UIProgressBarSpriteType spriteType);
    UIProgressBarSpriteType CurrentForegroundSpriteType() const { return _currentForegroundSpriteType; }
    platform::engine::Vector3 GetProgressPosition() const;
    static bool IsUIProgressBarSpriteSettingsValid(const std::vector<UIProgressBarSpriteSettings>& settings);

    platform::ui::Image* ForegroundImage() const { return _foregroundImage.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Awake() override { ResetState(0.0f); }

private:
    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    platform::engine::ObjectRef<platform::ui::Image> _foregroundImage;
    std::vector<UIProgressBarSpriteSettings> _foregroundSpriteSettings;
    bool _useRotorPivot = true;
    platform::engine::ObjectRef<platform::engine::SceneObject> _rotor;
    platform::engine::ObjectRef<platform::engine::SceneObject> _pivot;
    UIProgressBarSpriteType _currentForegroundSpriteType = UIProgressBarSpriteType::Default;
};

}  // namespace ui
