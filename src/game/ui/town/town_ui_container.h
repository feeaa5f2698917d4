#pragma once

#include "game/core/framework/scene_roots.h"
#include "game/ui/town/town_ui.h"

/// The root of the scene "TownUI", and the way to its views.
class TownUIContainer : public Pellorin::GameCore::UI::UIRoot {
public:
    /// Empty during a run, and until the scene is loaded again.
    static inline engine::Ref<TownUIContainer> Instance;

    static void Describe(engine::Type<TownUIContainer>& type);

    void Initial() override;

    /// The view of exactly this class, or none.
    template <std::derived_from<TownUI> View>
    engine::Ref<View> GetUI() const
    {
        for (const engine::Ref<TownUI>& root : roots) {
            if (const TownUI* view = root.Get(); view && typeid(*view) == typeid(View)) {
                return root.As<View>();
            }
        }
        return {};
    }

    std::vector<engine::Ref<TownUI>> roots;    ///< In the order in which they are initialised.
    engine::Ref<engine::Node> luckyDrawObject; ///< The template of the card reveal.
};

/// The town's view of exactly this class; none when it has no such view, or its views are not loaded.
template <class View>
engine::Ref<View> GetTownView()
{
    return TownUIContainer::Instance ? TownUIContainer::Instance->GetUI<View>() : engine::Ref<View>();
}
