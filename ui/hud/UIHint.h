#pragma once
// A hint bubble over a map object, built by chaining (each step answers the
// bubble). Stand-in until the HUD exists: it keeps its type, rows (kind,
// header, stacks), position and size as data, fades in at once and fits to
// the screen by recording that it was asked to.

#include "platform/engine/transform/Vector3.h"
#include "ui/hud/UIHintType.h"
#include "ui/hud/UIRowDefinition.h"

#include <functional>
#include <utility>
#include <vector>

namespace ui {

class UIHint {
public:
    struct Row {
        UIRowKind Kind = UIRowKind::Plain;
        std::string Header;
        level::ResourceStacks Resources;
        // Mixed rows only.
        platform::engine::Color Color;
        level::ResourceStacks ResourcesNotEnough;
        // Worker rows only.
        int Worker = 0;
        int NeedWorker = 0;
        std::string Sprite;
        level::EWorkerType WorkerType{};
    };

    UIHint& ClearRows() {
        _rows.clear();
        return *this;
    }
    UIHint& SetType(UIHintType type) {
        _type = type;
        return *this;
    }
    UIHint& AddRow(const UIRowDefinition& row) {
        Row added;
        added.Kind = row.Kind();
        added.Header = row.Header;
        added.Resources = row.Resources;
        if (const auto* mixed = dynamic_cast<const UIRowDefinitionMixed*>(&row)) {
            added.Color = mixed->Color;
            added.ResourcesNotEnough = mixed->ResourcesNotEnough;
        }
        if (const auto* worker = dynamic_cast<const UIRowDefinitionWorker*>(&row)) {
            added.Worker = worker->Worker;
            added.NeedWorker = worker->NeedWorker;
            added.Sprite = worker->Sprite;
            added.WorkerType = worker->WorkerType;
        }
        _rows.push_back(std::move(added));
        return *this;
    }
    UIHint& SetPosition(const platform::engine::Vector3& position) {
        _position = position;
        return *this;
    }
    UIHint& SetMediumHint() {
        _scale = 0.75f;
        return *this;
    }
    UIHint& FadeIn(const std::function<void()>& done = {}) {
        ++_fadeIns;
        if (done) done();
        return *this;
    }
    UIHint& FitToScreen() {
        _fitted = true;
        return *this;
    }

    UIHintType Type() const { return _type; }
    const std::vector<Row>& Rows() const { return _rows; }
    const platform::engine::Vector3& Position() const { return _position; }
    float Scale() const { return _scale; }
    bool IsFitted() const { return _fitted; }
    int FadeIns() const { return _fadeIns; }
    // Which spawn of the pool this is, to tell a later spawn from this one.
    int SpawnId() const { return _spawnId; }
    void SetSpawnId(int id) { _spawnId = id; }

private:
    UIHintType _type = UIHintType::None;
    std::vector<Row> _rows;
    platform::engine::Vector3 _position;
    float _scale = 1.0f;
    bool _fitted = false;
    int _fadeIns = 0;
    int _spawnId = 0;
};

}  // namespace ui
