#pragma once

#include "engine/behavior/behavior_tree.h"

/// The flags of one character, which its code, its trees, its animation and its effect steps all read and write.
class AIVariableBool {
public:
    /// Back to how a fresh set is, except that what is frozen stays so.
    void ResetAll();

    bool spellPrepPoint = false;
    bool spellStartPoint = false;
    bool spellCastPoint = false;
    bool spellEndPoint = false;
    bool isCastingOffHand = false;
    bool isCastingMainHand = false;
    bool isFear = false;
    bool isFrozen = false;
    bool isMoving = false;
    bool isDashing = false;
    bool isBlocking = false;
    bool hadDied = false;
    bool isCriticalAttacking = false;
    bool isHittingEnemy = false;
    bool isTap = false;
    bool isHeld = false;
    bool isDragingAfterHeld = false;
    bool isMouseUp = true;
    bool isChanneling = false;
};

/// The kind of tree variable that holds a flag set. Each copy of a tree starts with a fresh one.
class AISharedVariableBool : public engine::SharedVariable {
public:
    /// The variable whose flags a character takes as its own.
    static constexpr std::string_view CharacterVariable = "AIBool";

    AISharedVariableBool() = default;
    explicit AISharedVariableBool(std::shared_ptr<AIVariableBool> flags) : Value(std::move(flags)) {}

    std::shared_ptr<AIVariableBool> Value = std::make_shared<AIVariableBool>();
};
