/*
 * Turns a rune on the ground into an entry in the bag, and handles the block model that stands for
 * a drop. A touch by the pick-up radius reaches OnTriggered, which asks SceneItemDroper for a
 * place: with one, the node goes and the rune is booked; without one, a hint plays and the rune
 * stays. RefreshName looks up the rune of the same node to word and colour its tag. ItemDrop knows
 * no rune data: it switches models by index and flies one to the bag.
 */
#include "game/dungeon/pickups/scene_item.h"

#include "engine/animation/animator.h"
#include "engine/locale/locale.h"
#include "engine/tween/tween.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/combat/projectiles/bullet_manager.h"
#include "game/core/data/rune_tables.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/interactables/key_chest.h"
#include "game/dungeon/loot/scene_item_droper.h"
#include "game/dungeon/pickups/rune_name_object.h"
#include "game/progression/runes/inventory_ui.h"
#include "game/progression/runes/rune_equiper.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/tutorial/tutorial_manager.h"

using namespace engine;
using namespace ProjectVQ;

namespace {

constexpr float kFlightToBagSeconds = 0.5F;

void PutInBag(const SceneItemDroper::BagPlace& place)
{
    // The rune joins the list before it is given its page and coordinate, and the save comes last
    // so that it follows both steps.
    GameMananger& game = GameMananger::Instance();
    game.Equiper->info->AllRunes.push_back(place.rune);
    game.Equiper->Unequip(place.rune, place.coordinate, place.pageIndex);
    game.Player->NewRunes.push_back(place.rune->UID);
    ++DungeonManager::instance->dungeonFormation.runeGet;

    const auto runeScreen = GetView<UI::InventoryUI>();
    runeScreen->RefreshOwingRune();
    runeScreen->SetNewRuneNumber();
    game.Equiper->info->SaveAllPageAndEquiped();
}

} // namespace

namespace ProjectVQ {

ENGINE_REGISTER(SceneItem);

void SceneItem::RefreshName(int num, bool dropByRuneFind)
{
    const std::shared_ptr<Data::RuneData> rune = SceneItemDroper::GetRuneDataByObject(GetNode());
    // A node with no rune behind it is removed rather than left lying without a name.
    if (!rune) {
        Log::Error("m_refRune == null");
        GetNode().Destroy();
        return;
    }
    const auto& rarity = GetRow<Data::RaritySetting>(rune->RaritySettingID);
    // A colour that does not parse becomes white. It must be set before ShowTag, which passes
    // nameColor on to the tag.
    nameColor = Color::Parse("#" + rarity.Color).value_or(kWhite);
    ShowTag(Locale::Translate(rarity.GetQualityName(num)) + Locale::Translate(rarity.RarityName) +
                Locale::Translate("Text_Rune"),
            dropByRuneFind ? UI::ImageNameType::RuneFind : UI::ImageNameType::None);
}

void SceneItem::OnTriggered()
{
    if (const auto place = SceneItemDroper::TrySetRuneIn(GetNode())) {
        GetNode().Destroy();
        // The node is already given up here, so the booking works from the returned place alone.
        PutInBag(*place);
    } else {
        HintView::instance->PlayHint("HintView_RuneFull");
    }
    // Checked after either outcome, so a full bag does not hold the lesson back.
    if (Record().Tutorial() == 0 && TutorialKeyChest::OwnsLessonRunes()) {
        TutorialManager::instance->ShowOpenRuneViewTutorial();
    }
}

} // namespace ProjectVQ

ENGINE_REGISTER(ItemDrop);

void ItemDrop::Describe(Type<ItemDrop>& type)
{
    type.Field("blockArrangements", &ItemDrop::blockArrangements);
    type.Field("PFXs", &ItemDrop::PFXs);
    type.Field("animator", &ItemDrop::animator);
    type.Field("block", &ItemDrop::block);
}

void ItemDrop::SetBlock(int id)
{
    // An id of 2 shows arrangement 2 alone and effects 0 and 1; an id of 0 shows the first
    // arrangement and no effect.
    for (int i = 0; i < Count(blockArrangements); ++i) {
        blockArrangements[i]->SetActive(i == id);
    }
    for (int i = 0; i < Count(PFXs); ++i) {
        PFXs[i]->SetActive(i < id);
    }
}

void ItemDrop::CollectBlock()
{
    animator->SetEnabled(false);
    Log::Info("CollectBlock");
    Node& flying = *block;
    // Under the bullet container the block no longer hangs from its old parent, so destroying that
    // parent does not cut the flight short. The callback likewise holds the node and not this
    // component.
    flying.SetParent(BulletContainer::Instance->GetNode());
    Tween::Move(flying, CameraController::instance->itemCollectPoint->Position(), kFlightToBagSeconds)
        .OnComplete([&flying] {
            flying.Destroy();
            CameraController::instance->bagAnimation->Replay();
        });
}
