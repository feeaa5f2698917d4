#pragma once

#include "engine/scene/component.h"

/// The reveal of an opened chest's cards. So far it only announces itself.
class LuckyDrawManager : public engine::Component {
public:
    static inline engine::Ref<LuckyDrawManager> instance; ///< The reveal that is showing.

private:
    void OnWake() override;
};
