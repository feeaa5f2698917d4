#pragma once

#include "game/core/ui/general_loading_screen.h"

namespace ProjectVQ::UI {

/// Shows the loading overlay with a status line until the scope is left, by a failure too.
class OverlayShown {
public:
    explicit OverlayShown(std::string_view log) { GeneralLoadingScreen::Instance->Show(log); }
    OverlayShown(const OverlayShown&) = delete;
    OverlayShown& operator=(const OverlayShown&) = delete;
    ~OverlayShown()
    {
        if (GeneralLoadingScreen::Instance) {
            GeneralLoadingScreen::Instance->Hide();
        }
    }
};

} // namespace ProjectVQ::UI
