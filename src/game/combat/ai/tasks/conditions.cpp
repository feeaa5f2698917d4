// What a tree can ask about its character, the hero and the other enemies. docs/enemies.md lists the tasks.

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/ai/tasks/character_task.h"
#include "game/combat/characters/character_ultility.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/dungeon/dungeon_manager.h"

using namespace engine;
using ProjectVQ::Hero;
using ProjectVQ::CharacterUltility::CalculatePath;

namespace ProjectVQ {
namespace {

/// A test of a distance. Every bound is strict.
class DistanceRule {
public:
    enum class DistanceType { smallerThanMin, greaterThanMax, withinMinAndMax };

protected:
    template <class T>
    static void DescribeRule(Type<T>& type)
    {
        type.Field("distanceType", &DistanceRule::distanceType);
        type.Field("minDistance", &DistanceRule::minDistance);
        type.Field("maxDistance", &DistanceRule::maxDistance);
    }

    bool Passes(float distance) const
    {
        if (distanceType == DistanceType::withinMinAndMax) {
            return distance > minDistance && distance < maxDistance;
        }
        return distanceType == DistanceType::smallerThanMin ? distance < minDistance : distance > maxDistance;
    }

    bool PassesByPath(const Character& from, const Vec3& to) const
    {
        return Passes(CalculatePath(from, to, std::max(minDistance, maxDistance)));
    }

private:
    DistanceType distanceType = DistanceType::smallerThanMin;
    float minDistance = 5;
    float maxDistance = 8;
};

/// A condition that fills or narrows its character's candidates, and may choose one of them to act on.
class CandidateCondition : public CharacterCondition {
public:
    static void Describe(Type<CandidateCondition>& type)
    {
        type.Field("compareByCharacterStorage", &CandidateCondition::compareByCharacterStorage);
        type.Field("setActionCharacter", &CandidateCondition::setActionCharacter);
        type.Field("randomActionCharacter", &CandidateCondition::randomActionCharacter);
    }

protected:
    void SetCandidates(const DungeonManager::Enemies& enemies) const
    {
        ai->compareCharacterStorage.assign(enemies.begin(), enemies.end());
    }

    template <class Test>
    void KeepCandidates(const Test& fits) const
    {
        std::erase_if(ai->compareCharacterStorage, [&](const Ref<Character>& other) { return !other || !fits(other); });
    }

    /// False without candidates.
    bool Choose() const
    {
        const auto& candidates = ai->compareCharacterStorage;
        const int count = static_cast<int>(candidates.size());
        if (count > 0 && setActionCharacter) {
            ai->actionCharacter = candidates[randomActionCharacter ? Random().Int(0, count) : 0];
        }
        return count > 0;
    }

    bool compareByCharacterStorage = false; ///< It narrows what an earlier condition found.

private:
    bool setActionCharacter = false;
    bool randomActionCharacter = false; ///< Otherwise it chooses the first.
};

} // namespace

/// Tests the distance to the hero.
class CompareDistance final : public CharacterCondition, public DistanceRule {
public:
    static void Describe(Type<CompareDistance>& type)
    {
        DescribeRule(type);
        type.Field("compareWithAgentPath", &CompareDistance::compareWithAgentPath);
    }

private:
    bool Holds() override
    {
        const Vec3 hero = Hero::Instance->Position();
        return compareWithAgentPath ? PassesByPath(*ai, hero) : Passes(Distance(ai->Position(), hero));
    }

    bool compareWithAgentPath = false;
};

/// Finds the living enemies, the asker included, whose path from it or from the hero passes the rule.
class CompareDistanceEnemies final : public CandidateCondition, public DistanceRule {
public:
    static void Describe(Type<CompareDistanceEnemies>& type)
    {
        type.Extends<CandidateCondition>();
        DescribeRule(type);
        type.Field("compareByHeroPosition", &CompareDistanceEnemies::compareByHeroPosition);
    }

private:
    bool Holds() override
    {
        if (!compareByCharacterStorage) {
            SetCandidates(DungeonManager::instance->GetAliveEnemies());
        }
        const Character& origin = compareByHeroPosition ? *Hero::Instance : *ai;
        KeepCandidates([&](const Ref<Character>& other) { return PassesByPath(origin, other->Position()); });
        return Choose();
    }

    bool compareByHeroPosition = false;
};

/// Finds the fallen enemies of one row, for a healer. When it narrows the candidates to those that have ever died
/// instead, it chooses but never holds.
class CompareID final : public CandidateCondition {
public:
    enum class CompareIDType { dead };

    static void Describe(Type<CompareID>& type)
    {
        type.Extends<CandidateCondition>();
        type.Field("compareID", &CompareID::compareID);
        type.Field("compareIDType", &CompareID::compareIDType);
    }

private:
    bool Holds() override
    {
        if (compareByCharacterStorage) {
            KeepCandidates([](const Ref<Character>& one) { return one.As<Enemy>() && one->characterBool->hadDied; });
        } else {
            SetCandidates(DungeonManager::instance->GetDeadEnemiesByID(compareID));
        }
        return Choose() && !compareByCharacterStorage;
    }

    int compareID = 0;
    CompareIDType compareIDType = CompareIDType::dead;
};

ENGINE_REGISTER(CompareDistance);
ENGINE_REGISTER(CompareDistanceEnemies);
ENGINE_REGISTER(CompareID);

} // namespace ProjectVQ

/// Whether the hero is within a walk of `detectDistance` metres, with no scenery in the line of sight.
class TargetInsight final : public CharacterCondition {
public:
    static void Describe(Type<TargetInsight>& type)
    {
        type.MainField("detectDistance", &TargetInsight::detectDistance);
        type.Field("ai", &TargetInsight::ai);
    }

private:
    static constexpr float kEyeHeight = 1.5F;

    bool Holds() override
    {
        const Vec3 goal = Hero::Instance ? Hero::Instance->Position() : Vec3(0);
        if (!ai || CalculatePath(*ai, goal, detectDistance) > detectDistance) {
            return false;
        }
        const Vec3 toGoal = goal - ai->Position();
        return !Physics::Raycast(ai->Position() + kUp * kEyeHeight, toGoal, Length(toGoal),
                                 LayerMask::Named({"World"}));
    }

    float detectDistance = 12;
};

/// Whether a character, the owner unless content names one, has less than a share of its health.
class CompareHealth final : public BehaviorCondition {
public:
    static void Describe(Type<CompareHealth>& type)
    {
        type.MainField("threshold", &CompareHealth::threshold);
        type.Field("character", &CompareHealth::character);
    }

private:
    bool Holds() override
    {
        if (!character) {
            character = Owner().Find<ProjectVQ::Character>();
        }
        const auto health = static_cast<float>(character->GetValueFromCombatUnit(Const::HP));
        return health / static_cast<float>(character->GetValueFromCombatUnit(Const::MaxHP)) < threshold;
    }

    float threshold = 0.5F;
    Ref<ProjectVQ::Character> character;
};

class CheckHeroStatus final : public BehaviorCondition {
public:
    enum class CompareType { isMoving, targetIsNotNull };

    static void Describe(Type<CheckHeroStatus>& type) { type.MainField("compareType", &CheckHeroStatus::compareType); }

private:
    bool Holds() override
    {
        const Hero& hero = *Hero::Instance;
        return compareType == CompareType::isMoving ? hero.characterBool->isMoving : static_cast<bool>(hero.target);
    }

    CompareType compareType = CompareType::isMoving;
};

/// Holds once for each `cooldown` seconds, and never twice in a row.
class ActionCooldown final : public BehaviorCondition {
public:
    static void Describe(Type<ActionCooldown>& type) { type.MainField("cooldown", &ActionCooldown::cooldown); }

private:
    bool Holds() override
    {
        picked = !picked && Time::Now() > lastActionTime + cooldown;
        if (picked) {
            lastActionTime = Time::Now();
        }
        return picked;
    }

    float cooldown = 3;
    double lastActionTime = 0;
    bool picked = false;
};

/// Paces an attack at uneven gaps, so that a player cannot count the beat: it holds at once the first time, then
/// again once `interval` seconds have passed, drawing the next `interval` between `min` and `max` each time it holds.
/// Like `ActionCooldown`, asking it uses it up, so it goes last among a sequence's conditions.
class AIAttackInterval final : public BehaviorCondition {
public:
    static void Describe(Type<AIAttackInterval>& type)
    {
        type.Field("min", &AIAttackInterval::min);
        type.Field("max", &AIAttackInterval::max);
        type.Field("interval", &AIAttackInterval::interval);
    }

private:
    bool Holds() override
    {
        const double now = Time::Now();
        if (lastAttackTime && now < *lastAttackTime + interval) {
            return false;
        }
        lastAttackTime = now;
        interval = Random().Float(min, max);
        return true;
    }

    float min = 0;      ///< Seconds.
    float max = 0;      ///< Seconds.
    float interval = 0; ///< Seconds from the last attack to the next.
    std::optional<double> lastAttackTime;
};

/// Holds each time the owner is more than `distance` metres from where it last held.
class DistanceTraveled final : public BehaviorCondition {
public:
    static void Describe(Type<DistanceTraveled>& type) { type.MainField("distance", &DistanceTraveled::distance); }

private:
    bool Holds() override
    {
        const Vec3 currentPosition = Owner().Position();
        const bool hasTravelled = Distance(currentPosition, lastDistance) > distance;
        if (hasTravelled) {
            lastDistance = currentPosition;
        }
        return hasTravelled;
    }

    float distance = 0;
    Vec3 lastDistance;
};

ENGINE_REGISTER(TargetInsight);
ENGINE_REGISTER(CompareHealth);
ENGINE_REGISTER(CheckHeroStatus);
ENGINE_REGISTER(ActionCooldown);
ENGINE_REGISTER(AIAttackInterval);
ENGINE_REGISTER(DistanceTraveled);
