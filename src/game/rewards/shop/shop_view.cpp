#include "game/rewards/shop/shop_view.h"

#include "game/cloudsave/db_modifier.h"
#include "game/rewards/coin_burst.h"

ENGINE_REGISTER(ProjectVQ::UI::ShopView);

namespace ProjectVQ::UI {

using namespace engine;

void ShopView::PlayCoinBurst() const
{
    if (currentCoinBurst) {
        currentCoinBurst->PlayResponse();
    }
}

void ShopView::OnUpdate()
{
    if (lastServerTime <= 0) {
        return;
    }
    m_timer += Time::Delta();
    if (m_timer >= 1) {
        m_timer -= 1;
        ++lastServerTime;
    }
}

void ShopView::OnFocusChanged(bool focused)
{
    if (focused) {
        UpdateServerTime();
    }
}

Task<> ShopView::UpdateServerTime()
{
    lastServerTime = 0;
    lastServerTime = co_await DBModifier::GetTime();
}

} // namespace ProjectVQ::UI
