#pragma once

#include "engine/base/object.h"

#include <compare>
#include <concepts>
#include <functional>
#include <type_traits>

namespace engine {

namespace detail {
[[noreturn]] void ThrowEmptyRef(bool wasSet, const char* accessor);
}

/// A checked weak handle to a node, a component or an interface of a component. It reads as empty once its target is
/// destroyed and never comes to mean another object. `T` may be incomplete wherever the handle is only stored.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target, Identity identity) : m_target(target), m_identity(target ? identity : Identity()) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target, target.GetIdentity())
    {
    }

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : Ref(target, target ? target->GetIdentity() : Identity())
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.Get()), m_identity(other.GetIdentity())
    {
    }

    explicit operator bool() const { return m_identity.IsAlive(); }

    /// The target, or null when there is none (any more).
    T* Get() const { return *this ? m_target : nullptr; }

    /// Throws when empty.
    T* operator->() const
    {
        if (!*this) {
            detail::ThrowEmptyRef(Id() != 0, __PRETTY_FUNCTION__);
        }
        return m_target;
    }

    T& operator*() const { return *operator->(); }

    /// The same object as a `U`, or empty when it is not one.
    template <class U>
    Ref<U> As() const
    {
        return {dynamic_cast<U*>(Get()), m_identity};
    }

    /// The target's instance id, also after its destruction; 0 when never set.
    int Id() const { return m_identity.Id(); }
    const Identity& GetIdentity() const { return m_identity; }

    /// Handles compare by the object they were set to, so they stay usable as keys. Test for emptiness with `!ref`.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Id() == other.Id();
    }
    bool operator==(const Object* other) const { return other ? Id() == other->InstanceId() : !*this; }
    std::strong_ordering operator<=>(const Ref& other) const { return Id() <=> other.Id(); }

private:
    T* m_target = nullptr;
    Identity m_identity;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;
template <class T>
Ref(const Ref<T>&) -> Ref<T>;

/// `object` as a `T`, or empty when it is not one.
template <class T>
Ref<T> RefTo(Object& object)
{
    return {dynamic_cast<T*>(&object), object.GetIdentity()};
}

/// Wraps a callback that may be called late (a timer, a service's answer) so that it lapses with `owner`.
template <class Callback>
auto IfAlive(const Object& owner, Callback callback)
{
    return [identity = owner.GetIdentity(), callback = std::move(callback)](auto&&... args) mutable {
        if (identity.IsAlive()) {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return std::hash<int>()(ref.Id()); }
};
