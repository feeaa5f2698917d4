/*
 * Fires single combat steps by hand and checks what they leave behind: struck fighters, bullets or
 * camera noise. Step builds a node below the knight, makes the knight its owner and runs a frame,
 * and Fire then triggers it. Struck units are gathered through the hit event and bullets by
 * searching the scene, so the loops clear both between cases.
 */
#include "engine/camera/camera_shake.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/owner_settable.h"
#include "game/combat/effects/ez_event.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/combat/projectiles/bullet_base.h"
#include "tests/game/combat/arena_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ;

class CombatSteps : public tests::ArenaTest {
protected:
    CombatSteps() { Content::AddFile("spark.yaml", "BulletBase: {}"); }

    /// A step below the knight, which owns it.
    Node& Step(const std::string& yaml, const Vec3& position = {})
    {
        Node& step = Build(yaml, {.parent = knight.GetNode(), .position = position});
        // The owner is set before the first frame, so the step already has it when it starts
        // running.
        SetOwnerBelow(step, knight);
        RunFrames();
        return step;
    }

    static void Fire(Node& node) { node.Get<EZEvent>().DoEvent(); }

    static std::vector<float> ShotHeadings()
    {
        std::vector<float> headings;
        for (const Ref<Bullet::BulletBase>& shot : Scenes::FindAll<Bullet::BulletBase>()) {
            const Vec3 forward = shot->GetSpawnAxisZ();
            // Angles are measured from +z towards +x and rounded to a tenth of a degree, which
            // lets the fan test compare them exactly. They are sorted because the order in which
            // the shots are found carries no meaning.
            headings.push_back(std::round(glm::degrees(std::atan2(forward.x, forward.z)) * 10) / 10);
        }
        std::ranges::sort(headings);
        return headings;
    }

    Character& knight = Friend();
};

TEST_F(CombatSteps, ADamagePointStrikesEachOtherFighterInItsBoxOnceOrOnlyTheFirst)
{
    // The step stands 1 m ahead of the knight, and its box reaches 1 m further; a foe's body begins 0.4 m before its
    // centre. The twin has a second body.
    const Character& near = Foe({0, 0, 2.3F});
    Foe({0, 0, 2.5F});
    Character& twin = Foe({0.2F, 0, 1});
    twin.GetNode().Add<SphereCollider>();
    std::vector<std::shared_ptr<CombatUnit>> struck;
    HitBox::OnGotHit->Add([&struck](const HitBox::HitInfo& hit) { struck.push_back(hit.defender); });

    // The box ends at z 2. The foe at 2.3 begins at 1.9 and is struck, while the one at 2.5 begins
    // at 2.1 and is missed. A count of -1 means no limit, and the twin's two bodies still make one
    // hit.
    for (const int hitCount : {-1, 1}) {
        struck.clear();
        Node& step = Step(
            fmt::format("{{EDamagePoint: {{hitBox: ., hitCount: {}}}, HitBox: {{sourceName: Default}}}}", hitCount),
            {0, 0, 1});
        Fire(step);
        if (hitCount == 1) {
            EXPECT_THAT(struck, testing::ElementsAre(testing::AnyOf(near.combatUnit, twin.combatUnit)));
        } else {
            EXPECT_THAT(struck, testing::UnorderedElementsAre(near.combatUnit, twin.combatUnit));
        }
        step.DestroyNow();
    }
}

TEST_F(CombatSteps, AFanIsCentredHalfAStepOffItsFacing)
{
    // Shots are 5 degrees apart and start at -2.5 times the count: three begin at -7.5, and a
    // single one flies at -2.5 instead of straight ahead. With a count of 0 the step's own
    // rotation must stay untouched.
    const std::pair<int, std::vector<float>> cases[] = {{3, {-7.5F, -2.5F, 2.5F}}, {1, {-2.5F}}, {0, {}}};
    for (const auto& [count, headings] : cases) {
        Node& fan = Step(fmt::format("ESpawnBulletFlower: {{bullet: !template spark, spawnCount: {}}}", count));
        Fire(fan);
        EXPECT_EQ(ShotHeadings(), headings) << count;
        if (count == 0) {
            EXPECT_EQ(fan.LocalRotation(), Quat());
        }
        for (const Ref<Bullet::BulletBase>& shot : Scenes::FindAll<Bullet::BulletBase>()) {
            shot->GetNode().DestroyNow();
        }
    }
}

TEST_F(CombatSteps, AShotCountedByAStatNeedsItAndFirePointsOnlyNeedsAPoint)
{
    // With no fire points named, one shot leaves from the step itself, unless firePointsOnly
    // forbids it. Two points give two shots. The knight has no Charges, so a count taken from that
    // stat gives none.
    const std::pair<std::string, size_t> cases[] = {
        {"", 1},
        {"firePointsOnly: true", 0},
        {"firePoints: [A, B]", 2},
        {"spawnByStatsCount: Charges", 0},
    };
    for (const auto& [fields, shots] : cases) {
        Node& gun = Step(
            fmt::format("{{ESpawnBullet: {{bullet: !template spark, {}}}, children: {{A: {{}}, B: {{}}}}}}", fields));
        Fire(gun);
        EXPECT_THAT(Scenes::FindAll<Bullet::BulletBase>(), testing::SizeIs(shots)) << fields;
        EXPECT_THAT(knight.myChildObjects, testing::SizeIs(shots)) << fields;
        for (const Ref<Bullet::BulletBase>& shot : Scenes::FindAll<Bullet::BulletBase>()) {
            shot->GetNode().DestroyNow();
        }
        gun.DestroyNow();
        // The destroyed shots would otherwise still be counted as the knight's attachments in the
        // next case.
        knight.myChildObjects.clear();
    }
}

TEST_F(CombatSteps, TheFirstNoiseShakeEndsAllAtItsOwnTimeEvenIfItsStepIsGone)
{
    // The camera controller must have run a frame before its noise is read.
    RunFrames();
    const CameraNoise& noise = *CameraController::instance->virtualCameraNoise;
    Node& first = Build("EShakeCamera: {shakeType: noise, amplitudeGain: 2, frequencyGain: 3, duration: 1}");
    Node& second = Build("EShakeCamera: {shakeType: noise, amplitudeGain: 4, frequencyGain: 5, duration: 1}");
    Fire(first);
    // The first shake must end at 1 s although its step is gone. The second, fired at 0.5 s, sets
    // its gains at once and would last until 1.5 s, but the first one's end silences it too: 4 and
    // 5 at 0.9 s, zero at 1.1 s.
    first.Destroy();
    RunSeconds(0.5F);
    Fire(second);
    RunSeconds(0.4F);
    EXPECT_EQ(std::pair(noise.AmplitudeGain(), noise.FrequencyGain()), std::pair(4.0F, 5.0F));
    RunSeconds(0.2F);
    EXPECT_EQ(std::pair(noise.AmplitudeGain(), noise.FrequencyGain()), std::pair(0.0F, 0.0F));
}

} // namespace
