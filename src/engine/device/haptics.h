#pragma once

#include "engine/base/event.h"

/// Short vibrations, on devices that have a motor.
namespace engine::Haptics {

enum class Preset { LightImpact, MediumImpact };

/// Does nothing while switched off.
void Play(Preset preset);

/// On until switched off.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Raised for each vibration that is to be felt. The motor listens here, and so can a test.
Event<Preset>& Played();

} // namespace engine::Haptics
