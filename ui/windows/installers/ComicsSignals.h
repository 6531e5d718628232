#pragma once
// A comics bubble or a tutorial step opened, or closed again; the level's
// window installer declares them (the HUD's marked parts and the outlines
// vanish while one is open).

namespace ui {

struct ComicsOpenSignal {};
struct ComicsCloseSignal {};

}  // namespace ui
