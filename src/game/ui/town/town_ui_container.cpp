/*
 * Publishes itself as Instance before it initialises its views in list order, so a view's Initial
 * can already reach the others.
 */
#include "game/ui/town/town_ui_container.h"

ENGINE_REGISTER(TownUIContainer);

void TownUIContainer::Describe(engine::Type<TownUIContainer>& type)
{
    type.Field("roots", &TownUIContainer::roots);
    type.Field("luckyDrawObject", &TownUIContainer::luckyDrawObject);
}

void TownUIContainer::Initial()
{
    Instance = this;
    for (const engine::Ref<TownUI>& root : roots) {
        root->Initial();
    }
}
