/*
 * Shows the avatars to choose from and carries out a pick: the chooser closes, the player's
 * portraits are repainted and the choice is stored. One zero-based index names an avatar
 * throughout, being a button's place in the list, the key for its sprite and the number written to
 * the record.
 */
#include "game/progression/heroes/portrait_select_view.h"

#include "engine/ui/graphics/image.h"
#include "game/cloudsave/branches/profile_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/framework.h"
#include "game/core/resources/sprite_references.h"
#include "game/ui/menu_manager.h"

ENGINE_REGISTER(PortraitSelectButton);
ENGINE_REGISTER(PortraitSelectView);

using namespace engine;

void PortraitSelectButton::Describe(Type<PortraitSelectButton>& type)
{
    type.Field("portrait", &PortraitSelectButton::portrait);
}

void PortraitSelectView::Describe(Type<PortraitSelectView>& type)
{
    type.Field("portraitImage", &PortraitSelectView::portraitImage);
    type.Field("portraitSelectButtons", &PortraitSelectView::portraitSelectButtons);
    type.Action("ChangePortrait", &PortraitSelectView::ChangePortrait);
}

void PortraitSelectView::OnWake()
{
    for (int index = 0; index < Count(portraitSelectButtons); ++index) {
        portraitSelectButtons[index]->portrait->SetSprite(SpriteReferences::Instance().GetUserAvatar(index));
    }
}

void PortraitSelectView::ChangePortrait(int index)
{
    if (!MenuManager::instance) {
        // The menu manager may not exist yet, so the same call is tried again about a frame later.
        // IfAlive drops the retry once this view is gone, as the captured this demands.
        TimerManager::Schedule(Time::Delta(), IfAlive(*this, [this, index] { ChangePortrait(index); }));
        return;
    }
    MenuManager::instance->SetSelectPortraitView(false);
    for (const Ref<Image>& portrait : portraitImage) {
        portrait->SetSprite(SpriteReferences::Instance().GetUserAvatar(index));
    }
    UpdateData(index);
}

Task<> PortraitSelectView::UpdateData(int index)
{
    // The reloads wait for the write; started sooner, they could still fetch the old avatar. Being
    // static, the routine touches no member of the view.
    co_await DBModifier::AccountInfoModifier::Set("Av", index);
    // A change of language writes the cached avatar back, so that one must not stay the old.
    Record().ReloadAvtar();
    Record().ReloadLeaderBoardData();
}
