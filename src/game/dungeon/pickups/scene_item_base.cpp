/*
 * Turns a collider contact into a pick-up and keeps a name tag in step with the item's life. A
 * collider tagged PickUpRadius leads to the derived class's OnTriggered. The tag lives under the
 * main canvas and not under the item, so disabling or destroying the item has to be passed on to
 * it.
 */
#include "game/dungeon/pickups/scene_item_base.h"

#include "engine/device/haptics.h"
#include "engine/physics/collider.h"
#include "game/core/framework.h"
#include "game/core/ui/ui_main_canvas.h"
#include "game/dungeon/pickups/rune_name_object.h"

using namespace engine;
using Pellorin::GeneralGameTool::UIMainCanvas;

namespace ProjectVQ {

void SceneItemBase::Describe(Type<SceneItemBase>& type)
{
    type.Field("nameColor", &SceneItemBase::nameColor);
}

void SceneItemBase::OnTriggerEnter(Collider& other)
{
    if (other.GetNode().HasTag("PickUpRadius")) {
        // The collider's parent node identifies the actor, which is stored first so that
        // OnTriggered can read it.
        actor = GameManager::Instance().ActorContainer.GetByGameObject(*other.GetNode().Parent());
        Haptics::Play(Haptics::Preset::LightImpact);
        OnTriggered();
    }
}

void TaggedSceneItem::Describe(Type<TaggedSceneItem>& type)
{
    type.Extends<SceneItemBase>();
    type.Field("tagTemplate", &TaggedSceneItem::m_tagTemplate);
}

void TaggedSceneItem::ShowTag(const std::string& text, UI::ImageNameType icon)
{
    // Until a canvas exists the call repeats itself after a frame's time, with its own copy of the
    // text.
    if (!UIMainCanvas::Instance) {
        CallAfter(Time::Delta(), [this, text, icon] { ShowTag(text, icon); });
        return;
    }
    // Later calls reuse the one clone and only change its text, colour and icon.
    if (!m_clone) {
        m_clone = Spawn(m_tagTemplate);
        UIMainCanvas::Instance->SetIn(m_clone->GetNode());
        m_clone->target = GetNode();
    }
    m_clone->SetText(text, nameColor, icon);
    m_clone->ForceUpdate();
    m_clone->GetNode().SetActive(true);
}

void TaggedSceneItem::OnDisable()
{
    if (m_clone) {
        m_clone->GetNode().SetActive(false);
    }
}

void TaggedSceneItem::OnDestroy()
{
    if (m_clone) {
        m_clone->GetNode().Destroy();
    }
}

} // namespace ProjectVQ
