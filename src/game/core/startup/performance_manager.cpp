/*
 * Asks the screen for 30 frames a second once, when the component wakes; nothing here sets the
 * rate again if other code changes it.
 */
#include "game/core/startup/performance_manager.h"

#include "engine/device/screen.h"

ENGINE_REGISTER(PerformanceManager);

void PerformanceManager::Describe(engine::Type<PerformanceManager>& type)
{
    type.Field("targetWidth", &PerformanceManager::targetWidth);
    type.Field("targetHeight", &PerformanceManager::targetHeight);
}

void PerformanceManager::OnWake()
{
    constexpr int kTargetFrameRate = 30;
    engine::Screen::SetTargetFrameRate(kTargetFrameRate);
}
