#pragma once

#include "engine/scene/component.h"
#include "game/combat/hits/hit_box.h"

namespace ProjectVQ {

class Enemy;

namespace Buff {
class BuffBase;
}

/// Something that changes the dungeon for the length of a run.
class DungeonCursesBase : public engine::Component {
public:
    virtual void Active() = 0;
    virtual void Deactive() = 0;
};

/// Where a run would be offered its curse. There is no screen for the offer, so no curse is ever selected.
class DungeonCursesApplier : public engine::Component {
public:
    static void Describe(engine::Type<DungeonCursesApplier>& type);

    void StartRoll();
    void OnCurseCardSelected() {}

    engine::Event<engine::Ref<DungeonCursesBase>> OnSelected;

private:
    std::vector<engine::Ref<engine::Node>> m_curses; ///< The templates on offer.
};

/// A curse that sends a hand after the hero.
class DungeonCurses_DemonHand : public DungeonCursesBase {
public:
    static void Describe(engine::Type<DungeonCurses_DemonHand>& type);

    void Active() override;
    void Deactive() override;

private:
    engine::Ref<engine::Node> m_hand; ///< The template.
    engine::Ref<engine::Node> m_clone;
};

/// A curse that would grant buffs at moments of the fight. What it grants is not decided yet, so it grants nothing.
class DungeonCurses_GainBuff : public DungeonCursesBase {
public:
    struct GainBuffSettingData {
        enum class TriggerType {
            OnActive,
            OnSpawn,
            OnDied,
            OnEnemyStartToAttack,
            OnEnemyAttacked,
            OnEnemyStartToGetHit,
            OnEnemyGotHit,
            OnHeroStartToAttack,
            OnHeroAttacked,
            OnHeroStartToGetHit,
            OnHeroGotHit,
        };
        enum class TargetType { AllEnemy, Hero, CurrentTarget };

        static void Describe(engine::Type<GainBuffSettingData>& type);

        TriggerType triggerType = TriggerType::OnActive;
        TargetType targetType = TargetType::AllEnemy;
        std::shared_ptr<Buff::BuffBase> buff;
        float liveTime = 0; ///< Seconds.
    };

    static void Describe(engine::Type<DungeonCurses_GainBuff>& type);

    void Active() override;
    void Deactive() override;

    std::vector<GainBuffSettingData> settingDatas;

private:
    void Run(GainBuffSettingData::TriggerType triggerType) const;

    void OnDied(Enemy& enemy) const;
    void OnSpawned(Enemy& enemy) const;
    void OnAttacked(HitBox::HitInfo& info) const;
    void OnGotHit(HitBox::HitInfo& info) const;
    void OnStartToAttack(HitBox::HitInfo& info) const;
    void OnStartToGetHit(HitBox::HitInfo& info) const;
};

} // namespace ProjectVQ
