/*
 * Keeps a pool of tickers, each on its own node, where an inactive node marks a free ticker.
 * StartTick checks the stack limit, then activates the buff; OnUpdate ticks it and counts down its
 * time; Stop frees the ticker and ends the buff.
 */
#include "game/combat/buffs/buff_ticker.h"

#include "engine/base/random.h"
#include "game/combat/characters/hero.h"
#include "game/ui/hud/buff_bar_view.h"

using namespace engine;

namespace ProjectVQ::Buff {
namespace {

/// A hero with "AbsoluteZero" gathers frost from everyone whom it freezes.
void GatherFrost(const BuffInstanceBase& buff)
{
    const Ref<Hero> hero = Hero::Instance;
    if (!hero || buff.GetFormCombatUnit() != hero->GetCombatUnit() || buff.buffName != Const::Freeze) {
        return;
    }
    if (const int most = hero->GetValueFromCombatUnit(Const::AbsoluteZero); most > 0) {
        BuffBarView::instance->DoTempStats(Const::FrostCount, Random().Int(1, most + 1), buff.icon);
    }
}

} // namespace

BuffTicker& BuffTicker::GetUseableTicker()
{
    // Tickers whose nodes are gone are dropped first, as the loop below dereferences each entry.
    std::erase(*m_allTickers, nullptr);
    for (const Ref<BuffTicker>& ticker : *m_allTickers) {
        if (!ticker->GetNode().IsActiveSelf()) {
            ticker->GetNode().SetActive(true);
            return *ticker;
        }
    }
    return *m_allTickers->emplace_back(Node::Create("[Buff Ticker]").Add<BuffTicker>());
}

Ref<BuffTicker> BuffTicker::GetTickerByBuffInstance(const std::shared_ptr<BuffInstanceBase>& buff)
{
    const auto runsIt = [&buff](Ref<BuffTicker> ticker) { return buff && ticker && ticker->m_buff == buff; };
    const auto ticker = std::ranges::find_if(*m_allTickers, runsIt);
    return ticker == m_allTickers->end() ? nullptr : *ticker;
}

void BuffTicker::StopAllTickers()
{
    // The list is emptied before the loop, so buffs started by an ending go into a new list and do
    // not disturb this one.
    for (const Ref<BuffTicker>& ticker : std::exchange(*m_allTickers, {})) {
        if (ticker) {
            ticker->Stop();
        }
    }
}

void BuffTicker::StartTick(const std::shared_ptr<BuffInstanceBase>& buff, float aliveTime)
{
    const BuffInstanceBase::List carried = BuffInstanceBase::GetAll(buff->GetTargetCombatUnit());
    if (std::ranges::count(carried, buff->buffName, &BuffInstanceBase::buffName) >= buff->maxStack) {
        // Hands the ticker back to the pool; with maxStack 3, a fourth buff of that name ends
        // here.
        GetNode().SetActive(false);
        return;
    }
    // Set before Active, which may already end the buff: Stop can then find this ticker by its
    // buff.
    m_buff = buff;
    RemainingTime = aliveTime;
    buff->Active();
    GatherFrost(*buff);
}

void BuffTicker::Stop()
{
    // Free first: ending the buff may start another, on this very ticker.
    const std::shared_ptr<BuffInstanceBase> buff = std::exchange(m_buff, nullptr);
    GetNode().SetActive(false);
    if (buff) {
        buff->Deactive();
    }
}

void BuffTicker::AddTime(float seconds)
{
    // An endless buff stays endless. The floor of 0 keeps a cut from making one: 2 seconds less 5
    // gives 0, and the next update ends it.
    if (RemainingTime >= 0) {
        RemainingTime = std::max(RemainingTime + seconds, 0.0F);
    }
}

void BuffTicker::OnUpdate()
{
    const std::shared_ptr<BuffInstanceBase> buff = m_buff;
    if (!buff) {
        return;
    }
    buff->Tick(Time::Delta());
    // A tick that kills ends the buff, and the death may have given this ticker another.
    if (m_buff == buff && RemainingTime >= 0 && (RemainingTime -= Time::Delta()) <= 0) {
        Stop();
    }
}

} // namespace ProjectVQ::Buff
