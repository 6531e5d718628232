/*
 * Turns an image's type, fill and border settings into screen quads or a triangle fan, with a
 * texture coordinate for each point. Of fetches the object's screen rectangle and the sprite's
 * part of the texture, then branches on the image type. Partial fills are worked out on a unit
 * square, and Lerp carries the same unit point into both rectangles, so the picture is uncovered
 * rather than squeezed. Radial fills take their centre and angles from RadialOf, and RadialFan
 * walks the square's edge. The sliced grid is cut directly in screen and texture units instead.
 */
#include "platform/ui/graphics/ImageGeometry.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

constexpr float kPi = 3.14159265358979f;

engine::Vector2 Lerp(const engine::Rect& r, engine::Vector2 unit) {
    return {r.x + r.width * unit.x, r.y + r.height * unit.y};
}

engine::Rect Part(const engine::Rect& r, float x0, float y0, float x1, float y1) {
    const engine::Vector2 a = Lerp(r, {x0, y0});
    const engine::Vector2 b = Lerp(r, {x1, y1});
    return engine::Rect::MinMaxRect(a.x, a.y, b.x, b.y);
}

// Where a ray from `c` (inside or on the unit square) at `angle` leaves it.
engine::Vector2 Exit(engine::Vector2 c, float angle) {
    const engine::Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    // An axis the ray barely moves along is skipped. From (0, 0) at 90 degrees the float cosine is
    // a tiny non-zero number; were it negative and not skipped, t would be 0 and the ray would end
    // at the corner instead of reaching (0, 1).
    if (d.x > 1e-6f) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// Angles run counter-clockwise from the positive x axis. The sweep is positive whichever way the
// fill turns; RadialFan applies the direction.
struct Radial {
    engine::Vector2 centre;
    float startDegrees;
    float sweepDegrees;
};

Radial RadialOf(FillMethod method, int origin, bool clockwise) {
    // Wraps the origin into 0..3 so it can index the tables: 5 becomes 1, and -1 becomes 3, where
    // a single % would stay negative.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        const engine::Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Turning the other way starts at the other end of the same quarter: for origin 0,
        // clockwise runs from 90 down to 0, counter-clockwise from 0 up to 90.
        const float clockwiseStart[] = {90, 0, 270, 180};
        return {corners[origin], clockwise ? clockwiseStart[origin] : clockwiseStart[origin] - 90.0f, 90.0f};
    }
    if (method == FillMethod::Radial180) {
        const engine::Vector2 sides[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float clockwiseStart[] = {180, 90, 0, 270};
        return {sides[origin], clockwise ? clockwiseStart[origin] : clockwiseStart[origin] + 180.0f, 180.0f};
    }
    const float start[] = {270, 0, 90, 180};
    return {{0.5f, 0.5f}, start[origin], 360.0f};
}

void AddVertex(ImageGeometry& out, engine::Vector2 unit, const engine::Rect& screen, const engine::Rect& uv) {
    // RadialFan needs at most seven vertices (centre, start, four corners, end), so the array has
    // room to spare.
    if (out.fanCount >= static_cast<int>(out.fan.size())) return;
    out.fan[static_cast<std::size_t>(out.fanCount++)] = {Lerp(screen, unit), Lerp(uv, unit)};
}

// Example: Radial360 from the bottom (270 degrees), clockwise, amount 0.5. The turn is 180
// degrees; the bottom left corner lies 45 along it and the top left 135, while the other two lie
// at 225 and 315 and are left out. The fan is centre, bottom middle, bottom left, top left, top
// middle.
void RadialFan(ImageGeometry& out, const Radial& radial, float amount, bool clockwise, const engine::Rect& screen,
               const engine::Rect& uv) {
    const float direction = clockwise ? -1.0f : 1.0f;
    const float turn = radial.sweepDegrees * amount;
    const float start = radial.startDegrees * kPi / 180.0f;
    AddVertex(out, radial.centre, screen, uv);
    AddVertex(out, Exit(radial.centre, start), screen, uv);
    // The square's corners the turn passes, in turning order.
    const engine::Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Passed {
        float along;
        engine::Vector2 corner;
    };
    Passed passed[4];
    int count = 0;
    for (const engine::Vector2& corner : corners) {
        const engine::Vector2 d = corner - radial.centre;
        // For Radial90 the centre is itself a corner; it has no direction from itself, so atan2
        // would give a meaningless angle.
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
        float along = direction * (std::atan2(d.y, d.x) * 180.0f / kPi - radial.startDegrees);
        along = std::fmod(along, 360.0f);
        if (along < 0.0f) along += 360.0f;
        // A corner at the very start or end of the turn is already added through Exit; the margin
        // keeps it from appearing twice.
        if (along > 1e-3f && along < turn - 1e-3f) passed[count++] = {along, corner};
    }
    // A fan needs its rim points in turning order, while the corners were visited in a fixed order
    // whatever the start angle and direction.
    std::sort(passed, passed + count, [](const Passed& a, const Passed& b) { return a.along < b.along; });
    for (int i = 0; i < count; ++i) AddVertex(out, passed[i].corner, screen, uv);
    AddVertex(out, Exit(radial.centre, start + direction * turn * kPi / 180.0f), screen, uv);
}

void AddQuad(ImageGeometry& out, const engine::Rect& screen, const engine::Rect& uv) {
    // Written as a negated comparison so that NaN sizes are dropped along with zero and negative
    // ones. There is no bounds check on quads: callers add at most nine.
    if (!(screen.width > 0.0f) || !(screen.height > 0.0f)) return;
    out.quads[static_cast<std::size_t>(out.quadCount++)] = {screen, uv};
}

}  // namespace

ImageGeometry ImageGeometry::Of(const Image& image, engine::Vector2 texturePixels) {
    ImageGeometry out;
    const std::optional<RectTransform::Frame> frame = RectTransform::FrameOf(image.gameObject());
    const std::optional<engine::Rect> found = RectTransform::ScreenRectOf(image.gameObject());
    if (!frame || !found || !(found->width > 0.0f) || !(found->height > 0.0f)) return out;
    const engine::Rect screen = *found;
    const engine::Vector4 n = image.spriteData().NormalizedTextureRect();
    const engine::Rect uv{n.x, n.y, n.z, n.w};

    switch (image.type()) {
        case ImageType::Filled: {
            const float amount = image.fillAmount();
            if (!(amount > 0.0f)) return out;
            // A full fill is a plain quad for the radial methods too, so RadialFan gets an amount
            // strictly between 0 and 1 and its start and end stay apart.
            if (amount >= 1.0f) {
                AddQuad(out, screen, uv);
                return out;
            }
            if (image.fillMethod() == FillMethod::Horizontal) {
                // With amount 0.3 and origin 1 the strip runs from 0.7 to 1; any other origin
                // value starts at 0.
                const float x0 = image.fillOrigin() == 1 ? 1.0f - amount : 0.0f;
                AddQuad(out, Part(screen, x0, 0, x0 + amount, 1), Part(uv, x0, 0, x0 + amount, 1));
            } else if (image.fillMethod() == FillMethod::Vertical) {
                const float y0 = image.fillOrigin() == 1 ? 1.0f - amount : 0.0f;
                AddQuad(out, Part(screen, 0, y0, 1, y0 + amount), Part(uv, 0, y0, 1, y0 + amount));
            } else {
                RadialFan(out, RadialOf(image.fillMethod(), image.fillOrigin(), image.fillClockwise()), amount,
                          image.fillClockwise(), screen, uv);
            }
            return out;
        }
        case ImageType::Sliced: {
            const engine::Vector4 border = image.spriteBorder();  // left, bottom, right, top
            const engine::Sprite& sprite = image.spriteData();
            engine::Vector2 spritePixels = sprite.textureRect.size();
            if (!(sprite.textureWidth > 0.0f) || !(sprite.textureHeight > 0.0f)) spritePixels = texturePixels;
            // Without a sprite size the texture cuts below would divide by zero, and without a
            // border there is nothing to slice.
            if (!(spritePixels.x > 0.0f) || !(spritePixels.y > 0.0f) ||
                !(border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f)) {
                AddQuad(out, screen, uv);
                return out;
            }
            // Border in screen pixels; shrunk together when wider than the rectangle.
            const float sx = std::fabs(frame->scale.x);
            const float sy = std::fabs(frame->scale.y);
            float left = border.x * sx, right = border.z * sx, bottom = border.y * sy, top = border.w * sy;
            // Borders of 30 and 10 on a rectangle 20 wide are halved to 15 and 5, leaving no
            // middle. The texture cuts keep the unshrunk border, so the whole corner art is shown,
            // just smaller.
            if (left + right > screen.width) {
                const float k = screen.width / (left + right);
                left *= k;
                right *= k;
            }
            if (bottom + top > screen.height) {
                const float k = screen.height / (bottom + top);
                bottom *= k;
                top *= k;
            }
            const float xs[] = {screen.xMin(), screen.xMin() + left, screen.xMax() - right, screen.xMax()};
            const float ys[] = {screen.yMin(), screen.yMin() + bottom, screen.yMax() - top, screen.yMax()};
            // Border pixels become a share of the sprite's texture part: 16 of 64 pixels with
            // uv.width 0.5 puts the cut 0.125 in from the edge.
            const float us[] = {uv.xMin(), uv.xMin() + uv.width * border.x / spritePixels.x,
                                uv.xMax() - uv.width * border.z / spritePixels.x, uv.xMax()};
            const float vs[] = {uv.yMin(), uv.yMin() + uv.height * border.y / spritePixels.y,
                                uv.yMax() - uv.height * border.w / spritePixels.y, uv.yMax()};
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (row == 1 && column == 1 && !image.fillCenter()) continue;
                    AddQuad(out, engine::Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]),
                            engine::Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]));
                }
            }
            return out;
        }
        case ImageType::Simple:
        case ImageType::Tiled:
            AddQuad(out, screen, uv);
            return out;
    }
    return out;
}

}  // namespace platform::ui
