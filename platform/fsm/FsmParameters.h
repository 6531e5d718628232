#pragma once
// The typed parameters of an action, read in its ReadFields through
// FsmAction::Read. A field holds either the designer's value in the form of
// its type (FsmVariable::Read) or {"variable": "<name>"}, which binds the
// parameter to that variable of the machine: it then reads whatever the
// variable holds at that moment. A field that is absent keeps the
// parameter's default (none unless one is given); a variable name the
// machine lacks is logged and reads as none; a variable of another type is
// a document error (FsmError when the machine is built).
//
//   FsmObject _target;          FsmBool _activate{true};
//   void ReadFields(const nlohmann::json& f) override { Read(_target, f, "Target"); Read(_activate, f, "Activate"); }
//   void OnEnter() override { if (auto* c = _target.GetComponent<Collider2D>()) c->enabled = _activate.Value(); Finish(); }

#include "platform/fsm/FsmVariable.h"

#include "platform/engine/objects/SceneObject.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::fsm {

class FsmParameter {
public:
    explicit FsmParameter(FsmVariableType type) : _literal(type) {}
    FsmParameter(const FsmParameter&) = delete;
    FsmParameter& operator=(const FsmParameter&) = delete;

    FsmVariableType Type() const { return _literal.Type(); }
    bool IsNone() const { return Current() == nullptr || Current()->IsNone(); }
    // The variable it is bound to, or nullptr for a literal.
    FsmVariable* BoundVariable() const { return _bound; }
    const FsmVariable& Literal() const { return _literal; }
    FsmVariable& Literal() { return _literal; }

protected:
    // nullptr when bound to a variable the machine lacks.
    const FsmVariable* Current() const { return _bound != nullptr ? _bound : (_unbound ? nullptr : &_literal); }

private:
    friend class FsmAction;
    FsmVariable _literal;
    FsmVariable* _bound = nullptr;
    bool _unbound = false;
    std::vector<std::string_view> _enumNames;

protected:
    void SetEnumNames(std::vector<std::string_view> names) { _enumNames = std::move(names); }
};

class FsmObject : public FsmParameter {
public:
    FsmObject() : FsmParameter(FsmVariableType::Object) {}
    engine::SceneObject* Value() const { return Current() != nullptr ? Current()->GetObject() : nullptr; }
    template <class C>
    C* GetComponent() const {
        engine::SceneObject* object = Value();
        return object != nullptr ? object->GetComponent<C>() : nullptr;
    }
};

class FsmString : public FsmParameter {
public:
    FsmString() : FsmParameter(FsmVariableType::String) {}
    explicit FsmString(std::string value) : FsmString() { Literal().SetText(std::move(value)); }
    const std::string& Value() const;
};

class FsmInt : public FsmParameter {
public:
    FsmInt() : FsmParameter(FsmVariableType::Int) {}
    explicit FsmInt(int value) : FsmInt() { Literal().SetInt(value); }
    int Value() const { return Current() != nullptr ? Current()->GetInt() : 0; }
};

class FsmFloat : public FsmParameter {
public:
    FsmFloat() : FsmParameter(FsmVariableType::Float) {}
    explicit FsmFloat(float value) : FsmFloat() { Literal().SetFloat(value); }
    float Value() const { return Current() != nullptr ? Current()->GetFloat() : 0.0f; }
};

class FsmBool : public FsmParameter {
public:
    FsmBool() : FsmParameter(FsmVariableType::Bool) {}
    explicit FsmBool(bool value) : FsmBool() { Literal().SetBool(value); }
    bool Value() const { return Current() != nullptr && Current()->GetBool(); }
};

// An enumeration E with values 0, 1, ...; designers write the value or its
// name from `names` (in value order).
template <class E>
class FsmEnum : public FsmParameter {
public:
    explicit FsmEnum(std::vector<std::string_view> names = {}, E value = E{}) : FsmParameter(FsmVariableType::Enum) {
        SetEnumNames(std::move(names));
        Literal().SetEnum(static_cast<int>(value));
    }
    E Value() const { return static_cast<E>(Current() != nullptr ? Current()->GetEnum() : 0); }
};

class FsmArray : public FsmParameter {
public:
    FsmArray() : FsmParameter(FsmVariableType::Array) {}
    std::vector<engine::SceneObject*> Value() const {
        return Current() != nullptr ? Current()->GetArray() : std::vector<engine::SceneObject*>{};
    }
};

// An event of the machine that an action may send (FsmAction::Send).
class FsmEvent : public FsmParameter {
public:
    FsmEvent() : FsmParameter(FsmVariableType::Event) {}
    const std::string& Name() const;
};

}  // namespace platform::fsm
