#include "game/progression/heroes/portrait_select_view.h"

#include "engine/ui/graphics/image.h"
#include "game/cloudsave/branches/profile_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/framework.h"
#include "game/core/resources/sprite_references.h"
#include "game/ui/menu_manager.h"

ENGINE_REGISTER(PortraitSelectView);

using namespace engine;

void PortraitSelectView::Describe(Type<PortraitSelectView>& type)
{
    type.Field("portraitImage", &PortraitSelectView::portraitImage);
    type.Action("ChangePortrait", &PortraitSelectView::ChangePortrait);
}

void PortraitSelectView::ChangePortrait(int index)
{
    if (!MenuManager::instance) {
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
    co_await DBModifier::AccountInfoModifier::Set("Av", index);
    // A change of language writes the cached avatar back, so that one must not stay the old.
    Record().ReloadAvtar();
    Record().ReloadLeaderBoardData();
}
