/*
 * Picks a numbered tip term at random whenever the node is enabled.
 */
#include "game/ui/pause/tip_view.h"

#include "engine/base/random.h"
#include "engine/ui/graphics/text.h"

namespace {

constexpr int kTipCount = 4;

} // namespace

ENGINE_REGISTER(TipView);

void TipView::Describe(engine::Type<TipView>& type)
{
    type.Field("tipsText", &TipView::tipsText);
}

void TipView::OnEnable()
{
    // The upper bound is exclusive, giving GameTips_1 to GameTips_4.
    tipsText->SetTerm(fmt::format("GameTips_{}", engine::Random().Int(1, kTipCount + 1)));
}
