#pragma once
// The rows a hint bubble can hold: plain resources, negative (missing or
// spent) resources, mixed with a colour, a question, alternatives with slashes,
// workers available against needed.

#include "level/tasks/records/ResourceStack.h"
#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/render/Color.h"

#include <string>

namespace ui {

enum class UIRowKind : int { Plain = 0, Negative = 1, Mixed = 2, Question = 3, Slash = 4, Worker = 5 };

struct UIRowDefinition {
    std::string Header;
    level::ResourceStacks Resources;
    virtual ~UIRowDefinition() = default;
    virtual UIRowKind Kind() const { return UIRowKind::Plain; }
};

struct UIRowDefinitionNegative : UIRowDefinition {
    UIRowKind Kind() const override { return UIRowKind::Negative; }
};

struct UIRowDefinitionMixed : UIRowDefinition {
    platform::engine::Color Color;
    level::ResourceStacks ResourcesNotEnough;
    UIRowKind Kind() const override { return UIRowKind::Mixed; }
};

struct UIRowDefinitionQuestion : UIRowDefinition {
    UIRowKind Kind() const override { return UIRowKind::Question; }
};

struct UIRowDefinitionSlash : UIRowDefinition {
    UIRowKind Kind() const override { return UIRowKind::Slash; }
};

// Workers available against workers needed, with the workers' picture (a
// sprite name; empty: the worker type's icon).
struct UIRowDefinitionWorker : UIRowDefinition {
    int Worker = 0;
    int NeedWorker = 0;
    std::string Sprite;
    level::EWorkerType WorkerType{};
    UIRowKind Kind() const override { return UIRowKind::Worker; }
};

}  // namespace ui
