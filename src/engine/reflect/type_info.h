#pragma once

#include "engine/base/object.h"
#include "engine/reflect/value.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Asset;
struct BoundAction;

/// Finds what content refers to. Each fails at the value when there is no such thing.
class Resolver {
public:
    using Filter = bool (*)(const Object&);

    virtual ~Resolver() = default;

    /// The node that a path or a `!template` names, or its first component that `accepts`.
    virtual Object& FindObject(const Value& reference, Filter accepts, const std::type_info& wanted) = 0;
    /// The asset at a path, or one written in place.
    virtual std::shared_ptr<Asset> FindAsset(const Value& reference) = 0;
    virtual BoundAction FindAction(const Value& call) = 0;
};

/// The copy of each object of a tree that is being copied, by the original's instance id.
using Twins = std::unordered_map<int, Object*>;

/// A field of some class. `object` always points to that class.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual void Read(void* object, const Value& value, Resolver& resolver) const = 0;
    virtual void Copy(void* to, const void* from, const Twins& twins) const = 0;
};

/// An action with its argument in place, ready to be called on an object of the class it came from.
using PreparedAction = std::function<void(void* object)>;

class ActionAccess {
public:
    virtual ~ActionAccess() = default;
    /// Fails at `argument` (null for none) when the action does not take it.
    virtual PreparedAction Prepare(const Value& argument) const = 0;
};

/// What the engine knows of a class: the result of its `Describe`.
class TypeInfo {
public:
    using Factory = std::unique_ptr<Configurable> (*)();
    using Upcast = void* (*)(void*);

    TypeInfo(const std::type_info& type, Factory factory);

    /// The class's name without its namespaces.
    const std::string& Name() const { return m_name; }
    int Order() const { return m_order; }

    /// Throws for a class that is abstract or has no default constructor.
    std::unique_ptr<Configurable> Create() const;

    /// Sets the fields that a map names; an unknown one is an error. A list or a text goes to the main field.
    void Read(void* object, const Value& fields, Resolver& resolver) const;
    void Copy(void* to, const void* from, const Twins& twins) const;

    bool HasAction(std::string_view name) const;
    /// Empty when the class has no such action.
    PreparedAction PrepareAction(std::string_view name, const Value& argument) const;

    void AddField(std::string name, std::unique_ptr<FieldAccess> field);
    void AddAction(std::string name, std::unique_ptr<ActionAccess> action);
    void SetBase(const TypeInfo& base, Upcast upcast);
    void SetMainField(std::string name) { m_mainField = std::move(name); }
    void SetOrder(int order) { m_order = order; }

private:
    bool ReadField(void* object, const Value::Entry& entry, Resolver& resolver) const;
    std::vector<std::string> FieldNames() const;

    std::string m_name;
    std::string m_mainField;
    Factory m_factory;
    const TypeInfo* m_base = nullptr;
    Upcast m_upcast = nullptr;
    int m_order = 0;
    std::vector<std::pair<std::string, std::unique_ptr<FieldAccess>>> m_fields;
    std::vector<std::pair<std::string, std::unique_ptr<ActionAccess>>> m_actions;
};

/// The pointer that a `TypeInfo` of the object's exact class expects.
inline void* WholeObject(Configurable& object)
{
    return dynamic_cast<void*>(&object);
}

inline const void* WholeObject(const Configurable& object)
{
    return dynamic_cast<const void*>(&object);
}

/// A class's name without its namespaces.
std::string ShortName(const std::type_info& type);

/// The classes that content can name.
namespace Types {

using Getter = const TypeInfo& (*)();

bool Register(std::string_view name, const std::type_info& type, Getter getter);
const TypeInfo* Find(std::string_view name);
/// Throws for a class that was not registered.
const TypeInfo& Of(const Configurable& object);

/// An object that is made but not filled yet, with the fields that content gives it.
struct Blank {
    void Fill(Resolver& resolver) const;

    std::unique_ptr<Configurable> owner;
    Configurable* object = nullptr; ///< Stays valid when the caller takes `owner` away.
    const TypeInfo* type = nullptr;
    Value fields;
};

/// Makes the object that `Type: {fields}` or a bare `Type` names.
Blank Make(const Value& typed);
Blank Make(std::string_view typeName, const Value& fields);

/// A map that begins with a field (in lower case) and not with a type, as `Type: {fields}`; anything else as it is.
Value WithType(const Value& value, const std::type_info& type);

/// A deep copy through the declared fields.
std::unique_ptr<Configurable> Clone(const Configurable& original, const Twins& twins);

} // namespace Types
} // namespace engine
