/*
 * Turns parsed content into plain values, and into bound calls with the help of a Resolver. Input
 * of the wrong shape ends in Value::Fail, which the code relies on not to return.
 */
#include "engine/reflect/codec.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace engine {
namespace {

template <class Vector>
Vector ReadVector(const Value& value)
{
    // One number fills every component: 2 read as a Vec3 gives (2, 2, 2).
    if (value.kind != Value::Kind::List) {
        return Vector(value.AsFloat());
    }
    // The count must match exactly, so no component is left unset and no number is dropped.
    if (Count(value.items) != Vector::length()) {
        value.Fail(fmt::format("expected {} numbers, found {}", Vector::length(), value.items.size()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = value.items[i].AsFloat();
    }
    return vector;
}

} // namespace

void ReadValue(bool& out, const Value& value)
{
    out = value.AsBool();
}

void ReadValue(int& out, const Value& value)
{
    out = value.AsInt();
}

void ReadValue(std::int64_t& out, const Value& value)
{
    out = value.AsInt64();
}

void ReadValue(float& out, const Value& value)
{
    out = value.AsFloat();
}

void ReadValue(double& out, const Value& value)
{
    out = value.AsDouble();
}

void ReadValue(std::string& out, const Value& value)
{
    out = value.AsText();
}

void ReadValue(Vec2& out, const Value& value)
{
    out = ReadVector<Vec2>(value);
}

void ReadValue(Vec3& out, const Value& value)
{
    out = ReadVector<Vec3>(value);
}

void ReadValue(Vec4& out, const Value& value)
{
    out = ReadVector<Vec4>(value);
}

void ReadValue(Quat& out, const Value& value)
{
    out = FromEuler(ReadVector<Vec3>(value));
}

void ReadValue(Color& out, const Value& value)
{
    if (value.kind == Value::Kind::List) {
        // Three channels get an alpha of 1. Any other count is read as four, so a list of two
        // fails.
        const Vec4 channels = value.items.size() == 3 ? Vec4(ReadVector<Vec3>(value), 1) : ReadVector<Vec4>(value);
        out = {channels.r, channels.g, channels.b, channels.a};
    } else if (const std::optional<Color> color = Color::Parse(value.AsText())) {
        out = *color;
    } else {
        value.Fail(fmt::format("\"{}\" is not a colour (write \"#rrggbb\", with the quotes)", value.text));
    }
}

int ReadEnumerator(const Value& value, const std::vector<EnumEntry>& entries)
{
    std::vector<std::string> names;
    for (const EnumEntry& entry : entries) {
        if (entry.name == value.AsText()) {
            return entry.value;
        }
        // Collected for the message below, which is reached only after every name has been
        // compared.
        names.push_back(entry.name);
    }
    value.Fail(fmt::format("\"{}\" is not one of: {}", value.text, Join(names, ", ")));
}

void Codec<ActionList>::Read(ActionList& out, const Value& value, Resolver& resolver)
{
    out.actions.clear();
    // A lone call may be written without a list around it.
    if (value.kind == Value::Kind::Scalar) {
        out.actions.push_back(resolver.FindAction(value));
        return;
    }
    for (const Value& call : value.AsList()) {
        out.actions.push_back(resolver.FindAction(call));
    }
}

void Codec<ActionList>::Copy(ActionList& to, const ActionList& from, const Twins& twins)
{
    to = from;
    for (BoundAction& action : to.actions) {
        // The call takes its object as an argument, so changing the target is enough to redirect
        // it. A target with no twin among the copied objects stays the same. Passing one ref as
        // both source and destination works because the twin is looked up before the ref is
        // assigned.
        Codec<Ref<Object>>::Copy(action.target, action.target, twins);
    }
}

void detail::CheckArgumentCount(const Value& argument, bool takesOne)
{
    // Fails in two cases: null where an argument is needed, and a value where none is taken.
    if (argument.IsNull() == takesOne) {
        argument.Fail(takesOne ? "this action needs an argument" : "this action takes no argument");
    }
}

} // namespace engine
