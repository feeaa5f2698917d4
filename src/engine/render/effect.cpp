/*
 * Advances the running effects from one callback in the effects phase. `KeepAdvancing` puts an
 * effect on the list; it drops off when it is gone, disabled or answers false.
 */
#include "engine/render/effect.h"

#include "engine/base/slot.h"
#include "engine/scene/runtime.h"

#include <utility>

namespace engine {

class EffectSystem {
public:
    EffectSystem()
    {
        Runtime::Current().Schedule(Phase::Effects, [this] { std::erase_if(m_effects, AdvanceOrDrop); });
    }

    void Add(Effect& effect) { m_effects.emplace_back(effect); }

private:
    static bool AdvanceOrDrop(const Ref<Effect>& ref)
    {
        Effect* effect = ref.Get();
        if (!effect) {
            return true;
        }
        // A disabled effect is dropped without a call to `Advance`, and enabling it does not by
        // itself put it back. The result overwrites the flag, so `KeepAdvancing` called on itself
        // inside `Advance` has no effect.
        effect->m_advancing = effect->IsActiveAndEnabled() && effect->Advance(DeltaOf(effect->m_time));
        return !effect->m_advancing;
    }

    std::vector<Ref<Effect>> m_effects;
};

namespace {

Slot<EffectSystem> effects;

} // namespace

void Effect::Describe(Type<Effect>& type)
{
    type.Extends<Visual>();
    type.Field("time", &Effect::m_time);
}

void Effect::KeepAdvancing()
{
    // The flag is true while the effect is on the list, so repeated calls do not add it twice.
    if (!std::exchange(m_advancing, true)) {
        effects->Add(*this);
    }
}

} // namespace engine
