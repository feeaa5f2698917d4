#include "game/core/startup/performance_manager.h"

#include "engine/device/screen.h"

ENGINE_REGISTER(PerformanceManager);

void PerformanceManager::OnWake()
{
    constexpr int kTargetFrameRate = 30;
    engine::Screen::SetTargetFrameRate(kTargetFrameRate);
}
