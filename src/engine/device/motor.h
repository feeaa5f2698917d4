#pragma once

#include "engine/device/haptics.h"

#include <memory>

namespace engine {

/// The device's vibration motor. It is looked for at the first vibration; without one nothing happens.
class Motor {
public:
    Motor();
    ~Motor();

    void Play(Haptics::Preset preset);

private:
    struct Hardware;

    std::unique_ptr<Hardware> m_hardware;
};

} // namespace engine
