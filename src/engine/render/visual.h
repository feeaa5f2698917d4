#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <span>

namespace engine {

class DrawList;

/// A visual's material, and whether it is that visual's alone. A copy of the visual then gets a copy of it.
struct MaterialSlot {
    std::shared_ptr<Material> material;
    bool isOwn = false;
};

template <>
struct Codec<MaterialSlot> {
    static void Read(MaterialSlot& out, const Value& value, Resolver& resolver);
    static void Copy(MaterialSlot& to, const MaterialSlot& from, const Twins& twins);
};

/// Anything that cameras see in the world. It is drawn while it is enabled, and costs nothing while nothing draws.
class Visual : public Component {
public:
    static void Describe(Type<Visual>& type);

    /// Those that are enabled.
    static std::span<Visual* const> All();

    /// What it is drawn with now.
    const Material& GetMaterial() const;
    /// Its material for changing. The first call makes it a copy that nothing else uses.
    const std::shared_ptr<Material>& OwnMaterial();
    /// Shares the material: later changes to it show here too. None gives the standard one.
    void SetMaterial(std::shared_ptr<Material> material) { m_slot = {std::move(material)}; }

    /// Among see-through things a higher order is drawn later, whatever the distance.
    int Order() const { return m_order; }

    /// Adds what the list's camera can see of it.
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The visual whose material serves while this one has none.
    virtual Visual* Leader() const { return nullptr; }
    const Material& MaterialUnder(const Visual* leader) const;

private:
    MaterialSlot m_slot;
    int m_order = 0;
    std::size_t m_seat = 0; ///< In the list of all.
};

/// Stands for every `MeshRenderer` on and below its node, so that a fighter of many parts flashes, fades and hides as
/// one: they are drawn only while it is enabled, and with its material unless they name their own.
class Model : public Visual {
public:
    void Draw(DrawList& /*list*/) const override {}
};

} // namespace engine
