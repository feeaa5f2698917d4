#pragma once

#include "game/rewards/chests/chest_controller.h"

namespace ProjectVQ::Data {
struct RuneData;
}

namespace ProjectVQ {

/// A chest that stands in a dungeon and is opened once, for free, through the context button.
class KeyChest : public ChestController {
public:
    enum class ChestState { closed, opened };

    static void Describe(engine::Type<KeyChest>& type);

    void Initial() override {}
    /// Spills three or four treasure rolls.
    void ButtonPress() override;

    ChestState chestState = ChestState::closed;

protected:
    /// The lid, the effects, the hint and the context button, once its contents are out.
    void ShowOpened();

    engine::Ref<engine::Node> interactHintObject; ///< Shown while the context button offers this chest.

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// The tutorial's chest: the same, but it holds two runes that teach how chains work.
class TutorialKeyChest : public KeyChest {
public:
    static void Describe(engine::Type<TutorialKeyChest>& type);

    void ButtonPress() override;

    using Runes = std::vector<std::shared_ptr<Data::RuneData>>;

    /// The two lesson runes, fresh each time.
    static Runes LessonRunes();
    /// Those of them that `owned` lacks, told by their cells. A lesson begun again gives only these, so that the
    /// bag cannot fill up with copies.
    static Runes MissingLessonRunes(const Runes& owned);
    /// Whether the player holds both, as the rune screen's step of the lesson needs.
    static bool OwnsLessonRunes();
};

} // namespace ProjectVQ
