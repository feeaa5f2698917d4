/*
 * Keeps one list of the enabled visuals and settles which material a visual is drawn with: its own
 * first, then its leader's, then the standard one. Copying clones a material that belongs to one
 * visual alone and shares any other.
 */
#include "engine/render/visual.h"

#include "engine/base/slot.h"

namespace engine {
namespace {

Slot<std::vector<Visual*>> enabledVisuals;

} // namespace

ENGINE_REGISTER(Model);

void Codec<MaterialSlot>::Read(MaterialSlot& out, const Value& value, Resolver& resolver)
{
    Codec<std::shared_ptr<Material>>::Read(out.material, value, resolver);
}

void Codec<MaterialSlot>::Copy(MaterialSlot& to, const MaterialSlot& from, const Twins& /*twins*/)
{
    to = {from.isOwn ? from.material->Clone() : from.material, from.isOwn};
}

void Visual::Describe(Type<Visual>& type)
{
    type.Field("material", &Visual::m_slot);
    type.Field("order", &Visual::m_order);
}

std::span<Visual* const> Visual::All()
{
    return *enabledVisuals;
}

void Visual::OnEnable()
{
    m_seat = enabledVisuals->size();
    enabledVisuals->push_back(this);
}

void Visual::OnDisable()
{
    // The last visual takes over the freed seat, so removal needs no search but changes the order.
    // If this visual is the last, it replaces itself and is popped.
    Visual* last = enabledVisuals->back();
    last->m_seat = m_seat;
    (*enabledVisuals)[m_seat] = last;
    enabledVisuals->pop_back();
}

const Material& Visual::GetMaterial() const
{
    return MaterialUnder(Leader());
}

const Material& Visual::MaterialUnder(const Visual* leader) const
{
    if (m_slot.material) {
        return *m_slot.material;
    }
    return leader ? leader->GetMaterial() : Material::Standard();
}

const std::shared_ptr<Material>& Visual::OwnMaterial()
{
    // Without a material here the leader's is handed out, so a change shows on all that follow it.
    if (Visual* leader = m_slot.material ? nullptr : Leader()) {
        return leader->OwnMaterial();
    }
    if (!m_slot.isOwn) {
        m_slot = {GetMaterial().Clone(), true};
    }
    return m_slot.material;
}

} // namespace engine
