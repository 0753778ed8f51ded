#pragma once

#include "Engine/Content/Codec.h"
#include "Engine/Content/Declaration.h"
#include "Engine/Content/References.h"

namespace Vesperlock::Engine {

template <class T>
const Declaration& DeclarationOf();

/// The one place where a component, an asset or a plain struct says what content may set on it. The loader, the
/// copying of templates and the content check all work from it. A type without a `Describe` of its own has its base's.
///
///     void Lamp::Describe(Engine::Schema<Lamp>& schema) {
///         schema.Base<Fixture>();
///         schema.Field("brightness", &Lamp::_brightness).Range(0, 1);
///         schema.Id<ItemData>("oilItemId", &Lamp::_oilItemId);
///         schema.Action("Light", &Lamp::Light);
///     }
template <class T>
class Schema {
public:
    explicit Schema(Declaration& declaration) : _declaration(declaration) {}

    /// Takes over the fields, actions and rules of a base class.
    template <class BaseType>
    void Base() {
        _declaration.Base = &DeclarationOf<BaseType>();
        _declaration.ToBase = [](void* instance) -> void* { return static_cast<BaseType*>(static_cast<T*>(instance)); };
    }

    template <class Value, class Class>
    Engine::Field& Field(std::string_view name, Value Class::* member) {
        auto& field = *_declaration.Fields.emplace_back(std::make_unique<Member<Value>>(name, member));
        return ReferenceValue<Value> ? field.Required() : field;
    }

    /// The id of a `Record`, or a list of such ids.
    template <class Record, class Value, class Class>
    Engine::Field& Id(std::string_view name, Value Class::* member) {
        auto& field = Field(name, member).Means(Mention::Kind::Id, TypeTest::For<Record>());
        return std::same_as<Value, int> ? field.Required() : field;
    }

    /// A translation term, or a list of terms.
    template <class Value, class Class>
    Engine::Field& Term(std::string_view name, Value Class::* member) {
        auto& field = Field(name, member).Means(Mention::Kind::Term);
        return std::same_as<Value, std::string> ? field.Required() : field;
    }

    /// An operation that content may bind to: a method without arguments, or a function of `T&`.
    template <class Operation>
    void Action(std::string_view name, Operation operation) {
        _declaration.Actions.push_back({name, [=](void* self) { std::invoke(operation, *static_cast<T*>(self)); }});
    }

    /// A condition on the fields together: a method or a function of `const T&`. Reported as "expected ...".
    /// What a reference points at may not have been read yet. It may also raise a `ContentError` of its own.
    template <class Condition>
    void Expect(std::string_view expectation, Condition condition) {
        _declaration.Rules.push_back(
            {expectation, [=](const void* self) { return std::invoke(condition, *static_cast<const T*>(self)); }});
    }

private:
    template <class Value>
    class Member final : public Engine::Field {
    public:
        Member(std::string_view name, Value T::* member) : Engine::Field(name), _member(member) {}

        void Copy(const void* from, void* to) const override { Of(to) = static_cast<const T*>(from)->*_member; }
        void Remap(void* instance, const CopyMap& copies) const override { RemapValue(Of(instance), copies); }

    private:
        void Assign(void* instance, const Node& node, ReadContext& context) const override {
            if (!ReferenceValue<Value> || !node.IsNull()) {
                Of(instance) = ReadValue<Value>(node, context);
            }
        }

        Value& Of(void* instance) const { return static_cast<T*>(instance)->*_member; }

        Value T::* _member;
    };

    Declaration& _declaration;
};

namespace Detail {

template <class T, class Describer>
void Declare(Schema<T>& schema, void (*describe)(Schema<Describer>&)) {
    if constexpr (std::same_as<T, Describer>) {
        describe(schema);
    } else {
        schema.template Base<Describer>();
    }
}

} // namespace Detail

template <class T>
const Declaration& DeclarationOf() {
    static const Declaration declaration = [] {
        Declaration declared;
        if constexpr (requires { &T::Describe; }) {
            Schema<T> schema(declared);
            Detail::Declare(schema, &T::Describe);
        }
        return declared;
    }();
    return declaration;
}

/// A plain struct with a `Describe`, written as a map.
template <class T>
    requires(!std::derived_from<T, Object> && requires { &T::Describe; })
struct Codec<T> {
    static T Read(const Node& node, ReadContext& context) {
        T value{};
        DeclarationOf<T>().Read(&value, node, context);
        return value;
    }

    static void Remap(T& value, const CopyMap& copies) { DeclarationOf<T>().Remap(&value, copies); }
};

} // namespace Vesperlock::Engine
