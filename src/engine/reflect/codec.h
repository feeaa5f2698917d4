#pragma once

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/reflect/action_list.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"

#include <map>
#include <optional>

namespace engine {

template <class T>
const TypeInfo& TypeOf();

/// Values that refer to nothing. To let content set a type of your own in a short form, declare a `ReadValue` for it
/// in its namespace; for a plain map of fields, give it a `Describe` instead.
void ReadValue(bool& out, const Value& value);
void ReadValue(int& out, const Value& value);
void ReadValue(std::int64_t& out, const Value& value);
void ReadValue(float& out, const Value& value);
void ReadValue(double& out, const Value& value);
void ReadValue(std::string& out, const Value& value);
/// A list of numbers, or one number for all.
void ReadValue(Vec2& out, const Value& value);
void ReadValue(Vec3& out, const Value& value);
void ReadValue(Vec4& out, const Value& value);
/// Euler angles.
void ReadValue(Quat& out, const Value& value);
/// "#rrggbb", a name, or a list of three or four numbers.
void ReadValue(Color& out, const Value& value);

int ReadEnumerator(const Value& value, const std::vector<EnumEntry>& entries);

template <class Enum>
    requires std::is_enum_v<Enum>
void ReadValue(Enum& out, const Value& value)
{
    out = static_cast<Enum>(ReadEnumerator(value, EnumEntries<Enum>()));
}

template <class T>
concept PlainValue = requires(T& out, const Value& value) { ReadValue(out, value); };

/// How a field of type `T` is read from content and copied with its node. This one serves plain values and structs
/// that have a `Describe`; such a struct may also have an `OnLoaded` that checks it.
template <class T>
struct Codec {
    static void Read(T& out, const Value& value, Resolver& resolver)
    {
        if constexpr (PlainValue<T>) {
            ReadValue(out, value);
        } else {
            static_assert(requires { &T::Describe; }, "A field's type needs a Describe, a ReadValue or a Codec.");
            TypeOf<T>().Read(&out, value, resolver);
            if constexpr (requires { out.OnLoaded(); }) {
                value.Blame([&out] { out.OnLoaded(); });
            }
        }
    }

    static void Copy(T& to, const T& from, const Twins& twins)
    {
        if constexpr (PlainValue<T>) {
            to = from;
        } else {
            TypeOf<T>().Copy(&to, &from, twins);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& out, const Value& value, Resolver& resolver)
    {
        out.clear();
        for (const Value& item : value.AsList()) {
            T element{};
            Codec<T>::Read(element, item, resolver);
            out.push_back(std::move(element));
        }
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Twins& twins)
    {
        if constexpr (PlainValue<T>) {
            to = from;
        } else {
            to.clear();
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) {
                Codec<T>::Copy(to[i], from[i], twins);
            }
        }
    }
};

/// A map whose entries keep the order in which content wrote them. Unlike a list, `extends` merges it by name.
template <class T>
struct Named {
    std::string name;
    T value{};
};

template <class T>
struct Codec<std::vector<Named<T>>> {
    static void Read(std::vector<Named<T>>& out, const Value& value, Resolver& resolver)
    {
        out.clear();
        for (const Value::Entry& entry : value.AsMap()) {
            out.push_back({entry.key});
            Codec<T>::Read(out.back().value, entry.value, resolver);
        }
    }

    static void Copy(std::vector<Named<T>>& to, const std::vector<Named<T>>& from, const Twins& twins)
    {
        to.clear();
        for (const Named<T>& entry : from) {
            to.push_back({entry.name});
            Codec<T>::Copy(to.back().value, entry.value, twins);
        }
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& out, const Value& value, Resolver& resolver)
    {
        out.clear();
        for (const Value::Entry& entry : value.AsMap()) {
            Codec<T>::Read(out[entry.key], entry.value, resolver);
        }
    }

    static void Copy(Map& to, const Map& from, const Twins& twins)
    {
        to.clear();
        for (const auto& [key, element] : from) {
            Codec<T>::Copy(to[key], element, twins);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& out, const Value& value, Resolver& resolver)
    {
        out.reset();
        if (!value.IsNull()) {
            out = T{};
            Codec<T>::Read(*out, value, resolver);
        }
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Twins& twins)
    {
        to.reset();
        if (from) {
            to = T{};
            Codec<T>::Copy(*to, *from, twins);
        }
    }
};

/// A node or component of the same file by its path, or of a template by `!template path`.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& out, const Value& value, Resolver& resolver)
    {
        const auto accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        out = value.IsNull() ? Ref<T>() : RefTo<T>(resolver.FindObject(value, accepts, typeid(T)));
    }

    static void Copy(Ref<T>& to, const Ref<T>& from, const Twins& twins)
    {
        const auto twin = twins.find(from.Id());
        to = twin == twins.end() ? from : RefTo<T>(*twin->second);
    }
};

/// An asset by its path or written in place; copies share it.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& out, const Value& value, Resolver& resolver)
    {
        out = value.IsNull() ? nullptr
                             : std::dynamic_pointer_cast<T>(resolver.FindAsset(Types::WithType(value, typeid(T))));
        if (!out && !value.IsNull()) {
            value.Fail("this asset is not a " + ShortName(typeid(T)));
        }
    }

    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const Twins& /*twins*/) { to = from; }
};

/// One of a family of registered classes, written `Type: {fields}`; each copy gets its own.
template <std::derived_from<Configurable> T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& out, const Value& value, Resolver& resolver)
    {
        out.reset();
        if (value.IsNull()) {
            return;
        }
        Types::Blank blank = Types::Make(value);
        if (!dynamic_cast<T*>(blank.object)) {
            value.Fail(blank.type->Name() + " is not a " + ShortName(typeid(T)));
        }
        blank.Fill(resolver);
        out.reset(static_cast<T*>(blank.owner.release()));
    }

    static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, const Twins& twins)
    {
        to.reset(from ? static_cast<T*>(Types::Clone(*from, twins).release()) : nullptr);
    }
};

/// One call or a list of them.
template <>
struct Codec<ActionList> {
    static void Read(ActionList& out, const Value& value, Resolver& resolver);
    static void Copy(ActionList& to, const ActionList& from, const Twins& twins);
};

} // namespace engine
