/*
 * Types out a vendor's descriptions step by step and feeds the animator the direction of the hero.
 * A description trigger starts it: it clears the highlight rings, hands its text to ShowText and
 * lights its own ring. ShowText then runs TypeOut, which shows the strings made by TypingSteps.
 */
#include "game/dungeon/scenery/vendor_manager.h"

#include "engine/animation/animator.h"
#include "engine/async/wait.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/hero.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr char32_t kFirstBeyondSixteenBits = 0x10000;

} // namespace

ENGINE_REGISTER(VendorManager);
ENGINE_REGISTER(VendorItemDescTrigger);

void VendorManager::Describe(Type<VendorManager>& type)
{
    type.Field("descText", &VendorManager::descText);
    type.Field("highLightRings", &VendorManager::highLightRings);
    type.Field("vendorAnimator", &VendorManager::vendorAnimator);
    type.Field("delay", &VendorManager::delay);
}

std::vector<std::string> VendorManager::TypingSteps(std::string_view text)
{
    std::vector<std::string> steps{""}; // The field stays empty for a moment before the first letter.
    std::u32string shown;
    // Decoding first keeps the bytes of one character together. The text "ab" gives three steps:
    // nothing, "a", "ab". A letter "a" followed by one emoji gives four, with "a" shown twice.
    for (const char32_t letter : DecodeUtf8(text)) {
        if (letter >= kFirstBeyondSixteenBits) {
            steps.push_back(EncodeUtf8(shown)); // Its first half alone shows nothing.
        }
        shown.push_back(letter);
        steps.push_back(EncodeUtf8(shown));
    }
    return steps;
}

void VendorManager::ShowText(const std::string& text)
{
    fullText = text;
    currentText.clear();
    descText->SetText(currentText);
    // The old routine has to end first, or both would write to the same field. The text is stored
    // before the start because TypeOut reads it from there.
    m_typing.Stop();
    m_typing = StartRoutine(TypeOut());
}

void VendorManager::HideHighLightRings() const
{
    for (const Ref<Node>& ring : highLightRings) {
        ring->SetActive(false);
    }
}

Routine VendorManager::TypeOut()
{
    // The steps are worked out once. At a delay of 0.1 seconds, ten plain letters take about a
    // second to appear.
    for (std::string& step : TypingSteps(fullText)) {
        currentText = std::move(step);
        descText->SetText(currentText);
        co_await GameSeconds(delay);
    }
}

void VendorManager::OnUpdate()
{
    if (!Hero::Instance) {
        return;
    }
    const Node& self = GetNode();
    const Vec3 toHero = Hero::Instance->Position() - self.Position();
    // The angle is 0 when the hero is straight ahead. Only the animator gets it; the node itself
    // is not turned here.
    vendorAnimator->SetFloat("Rotation", SignedAngle(self.Forward(), toHero, kUp));
}

void VendorItemDescTrigger::Describe(Type<VendorItemDescTrigger>& type)
{
    type.Field("vendorManager", &VendorItemDescTrigger::vendorManager);
    type.Field("descText", &VendorItemDescTrigger::descText);
    type.Field("highLightRing", &VendorItemDescTrigger::highLightRing);
}

void VendorItemDescTrigger::OnTriggerEnter(Collider& other)
{
    if (!other.GetNode().HasTag("Player")) {
        return;
    }
    // Hiding comes first, since the ring lit below would go dark again if it is in the vendor's
    // list.
    vendorManager->HideHighLightRings();
    vendorManager->ShowText(descText);
    highLightRing->SetActive(true);
}

} // namespace ProjectVQ
