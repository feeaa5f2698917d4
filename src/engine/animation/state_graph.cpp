/*
 * Turns the written form of an animator's layers into what playback needs: parsed values, one list
 * of motions for each state, and indices in place of names. The ReadValue overloads and the
 * Describe methods take in the text, and AnimatorState::OnLoaded checks a state and derives its
 * motions and the transition for `next`. AnimatorLayer::Link has to come after that, because the
 * derived transition needs its target looked up too. Bad content ends in an error that names the
 * offending text or rule.
 */
#include "engine/animation/state_graph.h"

#include "engine/base/text.h"

namespace engine {
namespace {

// Gives "0.5" on one axis as (0.5, 0) and "0 1" on two axes as (0, 1); an axis not in use stays 0.
// A wrong number of words fails like a word that is no number.
Vec2 ParsePoint(const std::string& text, int axes)
{
    const std::vector<std::string> words = Split(text, ' ');
    Vec2 point(0);
    for (int axis = 0; axis < axes; ++axis) {
        const auto number = Count(words) == axes ? ParseFloat(words[axis]) : std::nullopt;
        if (!number) {
            throw Error("'{}' must be one number for each parameter of `blend`", text);
        }
        point[axis] = *number;
    }
    return point;
}

// The index is kept as a slot or target, so the list must not be reordered once linking is done.
template <class T>
int Require(const std::vector<Named<T>>& list, std::string_view name, std::string_view what)
{
    const int index = IndexOfName(list, name);
    if (index < 0) {
        throw Error("there is no {} '{}'", what, name);
    }
    return index;
}

void LinkParameters(std::vector<ParameterLink>& links, const AnimatorParameters& parameters)
{
    for (ParameterLink& link : links) {
        link.slot = Require(parameters, link.name, "parameter");
    }
}

void LinkTransitions(StateTransitions& transitions, const AnimatorLayer& layer, const AnimatorParameters& parameters)
{
    for (auto& [name, transition] : transitions) {
        // A label tells apart two ways to one state: "Default#early".
        transition.target = Require(layer.states, name.substr(0, name.find('#')), "state");
        // With neither of them, nothing would hold the transition back.
        if (transition.when.IsTrivial() && !transition.after) {
            throw Error("the transition to '{}' needs `when` or `after`", name);
        }
        for (Predicate::Clause& clause : transition.when.clauses) {
            for (Predicate::Term& term : clause) {
                term.slot = Require(parameters, term.name, "parameter");
            }
        }
    }
}

} // namespace

void ReadValue(AnimatorParameter& out, const Value& value)
{
    const auto number = ParseNumberOrFlag(value.AsText());
    // `2.5` becomes a plain parameter of 2.5, while `trigger` is the one other word let through
    // and starts at 0.
    if (!number && value.text != "trigger") {
        value.Fail("a parameter is a number, true, false or trigger");
    }
    out = {number.value_or(0), !number};
}

void ReadValue(StateSpeed& out, const Value& value)
{
    // The loop multiplies into the factor and appends names, so values left from before would mix
    // in.
    out = {};
    for (const std::string& factor : Split(value.AsText(), '*')) {
        if (const auto number = ParseFloat(factor)) {
            out.factor *= *number;
        } else {
            // Whatever is not a number is taken for a parameter name, so a slip such as "1.5x" is
            // only caught in Link, as an unknown parameter.
            out.parameters.push_back({std::string(Trim(factor))});
        }
    }
}

// The number of parameters read here fixes how many numbers each key of `clips` must have.
void ReadValue(BlendAxes& out, const Value& value)
{
    if (value.kind != Value::Kind::List) {
        out.parameters = {{value.AsText()}};
    } else if (value.items.size() == 2) {
        out.parameters = {{value.items[0].AsText()}, {value.items[1].AsText()}};
    } else {
        value.Fail("a blend goes by one parameter or by a list of two");
    }
}

void StateTransition::Describe(Type<StateTransition>& type)
{
    type.MainField("when", &StateTransition::when);
    type.Field("after", &StateTransition::after);
    type.Field("fade", &StateTransition::fade);
}

// `motions` and `nameHash` are not fields for content to write; OnLoaded and Link work them out.
void AnimatorState::Describe(Type<AnimatorState>& type)
{
    type.MainField("clip", &AnimatorState::clip);
    type.Field("blend", &AnimatorState::blend);
    type.Field("clips", &AnimatorState::clips);
    type.Field("speed", &AnimatorState::speed);
    type.Field("fade", &AnimatorState::fade);
    type.Field("interruptible", &AnimatorState::interruptible);
    type.Field("to", &AnimatorState::transitions);
    type.Field("next", &AnimatorState::next);
    type.Field("behaviors", &AnimatorState::behaviors);
}

void AnimatorState::OnLoaded()
{
    // `blend` and `clips` come together or not at all, and `clip` excludes both. A state with none
    // of the three passes and has no motions.
    if (blend.parameters.empty() != clips.empty() || (clip && !clips.empty())) {
        throw Error("a state has either `clip`, or `blend` with `clips`");
    }
    if (std::ranges::any_of(behaviors, std::logical_not())) {
        throw Error("a state's behaviour is empty");
    }
    if (clip) {
        motions.push_back({clip});
    }
    for (const auto& [where, blended] : clips) {
        const Vec2 point = ParsePoint(where, Count(blend.parameters));
        // Parsed points are compared, not their text, so "0.5" and "0.50" count as the same place.
        if (!blended || std::ranges::count(motions, point, &Motion::point) > 0) {
            throw Error("the blend needs exactly one clip at {}", where);
        }
        motions.push_back({blended, point});
    }
    if (!next.empty()) {
        // `next` becomes an ordinary transition that opens after one full play, listed behind
        // those written under `to`. Its target stays -1 until Link.
        transitions.push_back({next, {.after = 1}});
    }
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type)
{
    type.Field("states", &AnimatorLayer::states);
    type.Field("any", &AnimatorLayer::anyState);
    type.Field("fade", &AnimatorLayer::fade);
    type.Field("weight", &AnimatorLayer::weight);
    type.Field("mask", &AnimatorLayer::mask);
}

void AnimatorLayer::Link(const AnimatorParameters& parameters)
{
    // A layer starts in its first state, so there must be one.
    if (states.empty()) {
        throw Error("a layer needs at least one state");
    }
    LinkTransitions(anyState, *this, parameters);
    for (auto& [name, state] : states) {
        // The name is held by the list entry, not by the state, so the hash can't be worked out in
        // OnLoaded.
        state.nameHash = StateNameHash(name);
        LinkParameters(state.speed.parameters, parameters);
        LinkParameters(state.blend.parameters, parameters);
        LinkTransitions(state.transitions, *this, parameters);
    }
}

int StateNameHash(std::string_view name)
{
    // FNV-1a: stable across runs and builds, unlike std::hash.
    constexpr std::uint32_t kOffset = 2166136261U;
    constexpr std::uint32_t kPrime = 16777619U;
    std::uint32_t hash = kOffset;
    for (const char c : name) {
        // Plain char may be signed; without the cast, a byte above 127 would be sign-extended and
        // change the upper bits of the hash. The product wraps at 32 bits, as FNV-1a requires.
        hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    }
    // Hashes from 2^31 up come out negative, so the sign says nothing about whether there is a
    // state.
    return static_cast<int>(hash);
}

} // namespace engine
