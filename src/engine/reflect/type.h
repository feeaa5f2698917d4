#pragma once

#include "engine/reflect/codec.h"

namespace engine {

class Routine;

namespace detail {

template <class T, class Class, class Member>
class MemberField final : public FieldAccess {
public:
    explicit MemberField(Member Class::* member) : m_member(member) {}

    void Read(void* object, const Value& value, Resolver& resolver) const override
    {
        Codec<Member>::Read(static_cast<T*>(object)->*m_member, value, resolver);
    }

    void Copy(void* to, const void* from, const Twins& twins) const override
    {
        Codec<Member>::Copy(static_cast<T*>(to)->*m_member, static_cast<const T*>(from)->*m_member, twins);
    }

private:
    Member Class::* m_member;
};

void CheckArgumentCount(const Value& argument, bool takesOne);

template <class T, class Method, class... Parameters>
class MemberAction final : public ActionAccess {
public:
    static_assert(sizeof...(Parameters) <= 1, "Content passes an action one argument at most.");

    explicit MemberAction(Method method) : m_method(method) {}

    PreparedAction Prepare(const Value& argument) const override
    {
        CheckArgumentCount(argument, sizeof...(Parameters) == 1);
        return [method = m_method, ... values = ReadArgument<Parameters>(argument)](void* object) {
            T& target = *static_cast<T*>(object);
            if constexpr (std::same_as<decltype((target.*method)(values...)), Routine>) {
                target.StartRoutine((target.*method)(values...));
            } else {
                (target.*method)(values...);
            }
        };
    }

private:
    template <class Parameter>
    static auto ReadArgument(const Value& argument)
    {
        using Plain = std::remove_cvref_t<Parameter>;
        std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain> value{};
        ReadValue(value, argument);
        return value;
    }

    Method m_method;
};

} // namespace detail

/// A class's one declaration of what content may set and call. It serves loading, copying and calls by name:
///
///     void FlameVent::Describe(engine::Type<FlameVent>& type)
///     {
///         type.Extends<Trap>();
///         type.Field("warningTime", &FlameVent::m_warningTime);
///         type.Action("Disarm", &FlameVent::Disarm);
///     }
///
/// A class without a `Describe` of its own has its base's.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : m_info(info) {}

    /// Takes over the fields, actions and order of a base class.
    template <class Base>
    void Extends()
    {
        m_info.SetBase(TypeOf<Base>(),
                       [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
    }

    /// Only declared fields are copied with a node.
    template <class Class, class Member>
    void Field(std::string name, Member Class::* member)
    {
        m_info.AddField(std::move(name), std::make_unique<detail::MemberField<T, Class, Member>>(member));
    }

    /// The field that content may write alone, in place of the map of fields: `Wait: 2` for `Wait: {seconds: 2}`.
    template <class Class, class Member>
    void MainField(std::string name, Member Class::* member)
    {
        m_info.SetMainField(name);
        Field(std::move(name), member);
    }

    /// A method with no parameter or a plain one. Its result is dropped, except that a routine is started.
    template <class Class, class Result, class... Parameters>
    void Action(std::string name, Result (Class::*method)(Parameters...))
    {
        m_info.AddAction(std::move(name),
                         std::make_unique<detail::MemberAction<T, decltype(method), Parameters...>>(method));
    }

    template <class Class, class Result, class... Parameters>
    void Action(std::string name, Result (Class::*method)(Parameters...) const)
    {
        m_info.AddAction(std::move(name),
                         std::make_unique<detail::MemberAction<T, decltype(method), Parameters...>>(method));
    }

    /// Components update by rising order (0 unless declared), then by age.
    void Order(int order) { m_info.SetOrder(order); }

private:
    TypeInfo& m_info;
};

namespace detail {

template <class T, class Described>
void ApplyDescription(Type<T>& type, void (*describe)(Type<Described>&))
{
    if constexpr (std::same_as<T, Described>) {
        describe(type);
    } else {
        type.template Extends<Described>();
    }
}

template <class T>
TypeInfo BuildTypeInfo()
{
    TypeInfo::Factory factory = nullptr;
    if constexpr (std::derived_from<T, Configurable> && std::is_default_constructible_v<T>) {
        factory = []() -> std::unique_ptr<Configurable> { return std::make_unique<T>(); };
    }
    TypeInfo info(typeid(T), factory);
    if constexpr (requires { &T::Describe; }) {
        Type<T> type(info);
        ApplyDescription(type, &T::Describe);
    }
    return info;
}

} // namespace detail

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo info = detail::BuildTypeInfo<T>();
    return info;
}

} // namespace engine

/// Lets content name a class, by the name as it is spelt here. It stands once, in the class's source file.
#define ENGINE_REGISTER(Class)                                                                                         \
    [[maybe_unused]] static const bool ENGINE_REGISTER_NAME(__LINE__) =                                                \
        ::engine::Types::Register(#Class, typeid(Class), &::engine::TypeOf<Class>)
#define ENGINE_REGISTER_NAME(number) ENGINE_REGISTER_JOIN(number)
#define ENGINE_REGISTER_JOIN(number) registered##number
