/*
 * Makes, fills, copies and calls objects of classes that are known by name at run time.
 * Registration stores getters in one shared registry, and a lookup calls the getter to reach the
 * class's TypeInfo. Types::Make creates an object and pairs it with its fields; Blank::Fill sets
 * them later. Reading, copying and calling go through the chain of base classes, and the object
 * pointer is converted at each step up.
 */
#include "engine/reflect/type_info.h"

#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/reflect/registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <typeindex>

namespace engine {
namespace {

struct Registry {
    // A multimap, so that two classes with one short name both stay listed and Types::Find can
    // report the clash.
    std::multimap<std::string, Types::Getter, std::less<>> byName;
    std::unordered_map<std::type_index, Types::Getter> byType;
};

Registry& Registered()
{
    // Built on first use, because registrations run while statics of other source files are
    // initialized, in no fixed order between files.
    static Registry registry;
    return registry;
}

Slot<Types::MadeHook> madeHook;

template <class Access>
const Access* FindNamed(const std::vector<std::pair<std::string, std::unique_ptr<Access>>>& list, std::string_view name)
{
    // The first match wins if a name was added twice.
    const auto entry = std::ranges::find_if(list, [name](const auto& named) { return named.first == name; });
    return entry == list.end() ? nullptr : entry->second.get();
}

} // namespace

TypeInfo::TypeInfo(const std::type_info& type, Factory factory) : m_name(ShortName(type)), m_factory(factory) {}

std::unique_ptr<Configurable> TypeInfo::Create() const
{
    // BuildTypeInfo leaves the factory null for a class that is not a Configurable or cannot be
    // default constructed.
    if (!m_factory) {
        throw Error("{} is abstract or has no default constructor", m_name);
    }
    return m_factory();
}

void TypeInfo::Read(void* object, const Value& fields, Resolver& resolver) const
{
    // With the main field `seconds`, the value 2 is read as if it were `{seconds: 2}`. A null
    // value goes on to the loop instead, where it counts as an empty map and sets nothing.
    if (!m_mainField.empty() && (fields.kind == Value::Kind::Scalar || fields.kind == Value::Kind::List)) {
        ReadField(object, {m_mainField, fields, fields.file, fields.line}, resolver);
        return;
    }
    for (const Value::Entry& entry : fields.AsMap()) {
        // Entries are applied in the order written, so those before a failing one stay set.
        if (!ReadField(object, entry, resolver)) {
            const std::string known = Join(FieldNames(), ", ");
            entry.Fail(
                fmt::format("{} has no field \"{}\" (it has: {})", m_name, entry.key, known.empty() ? "none" : known));
        }
    }
}

bool TypeInfo::ReadField(void* object, const Value::Entry& entry, Resolver& resolver) const
{
    // A class's own fields are searched before its base's, so a field hides an inherited one of
    // the same name.
    if (const FieldAccess* field = FindNamed(m_fields, entry.key)) {
        entry.value.Blame([&] { field->Read(object, entry.value, resolver); });
        return true;
    }
    // The base part may lie at another address inside the object, so the pointer must be converted
    // before the base uses it.
    return m_base && m_base->ReadField(m_upcast(object), entry, resolver);
}

std::vector<std::string> TypeInfo::FieldNames() const
{
    std::vector<std::string> names = m_base ? m_base->FieldNames() : std::vector<std::string>();
    for (const auto& [name, field] : m_fields) {
        names.push_back(name);
    }
    return names;
}

void TypeInfo::Copy(void* to, const void* from, const Twins& twins) const
{
    if (m_base) {
        // The cast is there because Upcast takes a plain `void*`; the source is still passed on as
        // const.
        m_base->Copy(m_upcast(to), m_upcast(const_cast<void*>(from)), twins);
    }
    for (const auto& [name, field] : m_fields) {
        field->Copy(to, from, twins);
    }
}

bool TypeInfo::HasAction(std::string_view name) const
{
    return FindNamed(m_actions, name) || (m_base && m_base->HasAction(name));
}

PreparedAction TypeInfo::PrepareAction(std::string_view name, const Value& argument) const
{
    if (const ActionAccess* action = FindNamed(m_actions, name)) {
        return action->Prepare(argument);
    }
    // The argument is read here, so a wrong one fails while preparing and not when the action is
    // called.
    PreparedAction inherited = m_base ? m_base->PrepareAction(name, argument) : nullptr;
    if (!inherited) {
        return nullptr;
    }
    // Each level of inheritance adds one wrapper: an action declared two bases up converts the
    // pointer twice before the method runs. The upcast is captured by value, so the closure does
    // not depend on this TypeInfo.
    return [inherited = std::move(inherited), upcast = m_upcast](void* object) { inherited(upcast(object)); };
}

void TypeInfo::AddField(std::string name, std::unique_ptr<FieldAccess> field)
{
    m_fields.emplace_back(std::move(name), std::move(field));
}

void TypeInfo::AddAction(std::string name, std::unique_ptr<ActionAccess> action)
{
    m_actions.emplace_back(std::move(name), std::move(action));
}

void TypeInfo::SetBase(const TypeInfo& base, Upcast upcast)
{
    // Kept by address, so the base must outlive this object; TypeOf hands out statics. A second
    // call replaces the first base.
    m_base = &base;
    m_upcast = upcast;
    // The base only fills in what is unset, so a main field or a nonzero order holds whether it is
    // declared before or after the base. An order of 0 looks unset: to keep it against a base's
    // order, it must be declared after the base.
    if (m_mainField.empty()) {
        m_mainField = base.m_mainField;
    }
    if (m_order == 0) {
        m_order = base.m_order;
    }
}

std::string ShortName(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and
    // then the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    const std::string name = spelt ? spelt.get() : type.name();
    // The search for a colon starts at the first `<`, so colons in template arguments do not
    // count: `engine::Box<game::Key>` gives `Box<game::Key>`. With no colon, npos + 1 wraps to 0
    // and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

bool Types::Register(std::string_view name, const std::type_info& type, Getter getter)
{
    Registered().byName.emplace(name, getter);
    // `game::Trap` is entered as `game::Trap` and as `Trap`. The getter is stored without being
    // called, so no class is described during registration.
    if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) {
        Registered().byName.emplace(name.substr(colon + 1), getter);
    }
    Registered().byType.emplace(type, getter);
    return true;
}

const TypeInfo* Types::Find(std::string_view name)
{
    const auto [first, last] = Registered().byName.equal_range(name);
    // A clash of short names is an error when that name is looked up, not at registration; the
    // qualified names still work.
    if (std::distance(first, last) > 1) {
        throw Error("two classes are registered as {}; register and name them by their qualified names", name);
    }
    return first == last ? nullptr : &first->second();
}

const TypeInfo& Types::Of(const Configurable& object)
{
    // typeid of a polymorphic reference gives the object's actual class, not Configurable.
    const auto entry = Registered().byType.find(typeid(object));
    if (entry == Registered().byType.end()) {
        throw Error("{} is not registered", ShortName(typeid(object)));
    }
    return entry->second();
}

void Types::Blank::Fill(Resolver& resolver) const
{
    type->Read(WholeObject(*object), fields, resolver);
    // OnLoaded runs once the fields are set, and its errors are reported at the fields' place in
    // the content.
    fields.Blame([this] { object->OnLoaded(); });
}

Types::Blank Types::Make(std::string_view typeName, const Value& fields)
{
    Blank blank{.fields = fields};
    blank.type = Find(typeName);
    if (!blank.type) {
        throw Error("unknown type \"{}\"", typeName);
    }
    blank.owner = blank.type->Create();
    blank.object = blank.owner.get();
    // The hook hears of the object before its fields are filled.
    if (const MadeHook* hook = madeHook.Peek(); hook && *hook) {
        (*hook)(*blank.type, fields);
    }
    return blank;
}

Types::Blank Types::Make(const Value& typed)
{
    const bool bare = typed.kind == Value::Kind::Scalar;
    if (!bare && typed.AsMap().size() != 1) {
        typed.Fail("expected one type with its fields (to change an inherited type, write !replace)");
    }
    Blank blank;
    // The lookup and the creation throw errors without a place; Blame adds this value's file and
    // line. A bare name gets a null value with the same place, so its fields stay at their
    // defaults.
    typed.Blame([&] {
        blank = bare ? Make(typed.text, Value{.file = typed.file, .line = typed.line})
                     : Make(typed.entries.front().key, typed.entries.front().value);
    });
    return blank;
}

Value Types::WithType(const Value& value, const std::type_info& type)
{
    // The first key's first letter decides. For the class Wait, `{seconds: 2}` becomes `{Wait:
    // {seconds: 2}}`, while `{Wait: 2}` is returned unchanged. The cast matters because islower is
    // undefined for negative chars.
    if (value.entries.empty() || !std::islower(static_cast<unsigned char>(value.entries.front().key[0]))) {
        return value;
    }
    return {.kind = Value::Kind::Map,
            .entries = {{ShortName(type), value, value.file, value.line}},
            .file = value.file,
            .line = value.line};
}

std::vector<const TypeInfo*> Types::All()
{
    std::vector<const TypeInfo*> types;
    // Goes through byType, since byName can hold a class under two names. Its order is
    // unspecified, hence the sort.
    for (const auto& [type, getter] : Registered().byType) {
        types.push_back(&getter());
    }
    std::ranges::sort(types, {}, &TypeInfo::Name);
    return types;
}

void Types::SetMadeHook(MadeHook hook)
{
    *madeHook = std::move(hook);
}

std::unique_ptr<Configurable> Types::Clone(const Configurable& original, const Twins& twins)
{
    const TypeInfo& type = Of(original);
    std::unique_ptr<Configurable> clone = type.Create();
    // Fields that are not declared keep what the default constructor gave them, and OnLoaded is
    // not called here.
    type.Copy(WholeObject(*clone), WholeObject(original), twins);
    return clone;
}

} // namespace engine
