/*
 * Keeps one `Clock` in a slot and answers the `Time` functions from it. `Advance` opens a frame
 * and adds its game time to a debt, which `TakePhysicsStep` then pays off step by step.
 */
#include "engine/base/time.h"

#include "engine/base/slot.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

Slot<Clock> theClock;

} // namespace

Clock& Clock::Get()
{
    return *theClock;
}

void Clock::Advance(float frameTime)
{
    ++frame;
    realDelta = frameTime;
    // At scale 0 game time still moves by the smallest normal float, so dividing by `Delta()`
    // stays possible.
    delta = std::max(frameTime * scale, std::numeric_limits<float>::min());
    realNow += realDelta;
    now += delta;
    physicsDebt += delta;
}

bool Clock::TakePhysicsStep()
{
    // Call it until it answers false, as that also switches `Delta()` back to frame time. A debt
    // of 0.05 allows two steps and leaves about 0.01 for the next frame.
    inPhysicsStep = physicsDebt >= Time::kPhysicsStep;
    if (inPhysicsStep) {
        physicsDebt -= Time::kPhysicsStep;
    }
    return inPhysicsStep;
}

float Time::Delta()
{
    return theClock->inPhysicsStep ? kPhysicsStep : theClock->delta;
}

float Time::RealDelta()
{
    return theClock->realDelta;
}

double Time::Now()
{
    return theClock->now;
}

double Time::RealNow()
{
    return theClock->realNow;
}

std::int64_t Time::Frame()
{
    return theClock->frame;
}

float Time::Scale()
{
    return theClock->scale;
}

void Time::SetScale(float scale)
{
    // A negative scale counts as 0, so game time never runs backwards.
    theClock->scale = std::max(0.0F, scale);
}

} // namespace engine
