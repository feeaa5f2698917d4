#include "game/rewards/chests/lucky_draw_manager.h"

#include "game/ui/tutorial/tutorial_manager.h"

ENGINE_REGISTER(LuckyDrawManager);

void LuckyDrawManager::OnWake()
{
    instance = this;
    TutorialManager::instance->HideOpenChestTutorial();
}
