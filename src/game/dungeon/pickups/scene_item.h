#pragma once

#include "game/dungeon/pickups/scene_item_base.h"

namespace engine {
class Animator;
}

namespace ProjectVQ {

/// A rune on the ground. It stays there while the bag has no room for it.
class SceneItem : public TaggedSceneItem {
public:
    /// `num` picks the quality that the name begins with.
    void RefreshName(int num, bool dropByRuneFind);
    void OnTriggered() override;
};

} // namespace ProjectVQ

/// The look of a rune on the ground: as many blocks as it has cells.
class ItemDrop : public engine::Component {
public:
    static void Describe(engine::Type<ItemDrop>& type);

    /// Shows the arrangement `id`, and that many of the effects.
    void SetBlock(int id);
    /// Flies the block into the bag.
    void CollectBlock();

    std::vector<engine::Ref<engine::Node>> blockArrangements; ///< From the most cells to one.

private:
    std::vector<engine::Ref<engine::Node>> PFXs;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Node> block;
};
