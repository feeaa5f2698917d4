#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace ProjectVQ {

/// A shopkeeper who turns toward the hero and types out what the goods on show are about.
class VendorManager : public engine::Component {
public:
    static void Describe(engine::Type<VendorManager>& type);

    /// Types `text` out from the start, replacing whatever was being typed.
    void ShowText(const std::string& text);
    void HideHighLightRings() const;

    /// What the text field shows after each step: first nothing, then one UTF-16 unit more each time, the last being
    /// the whole text. A step that would split a character in two shows it whole one step later.
    static std::vector<std::string> TypingSteps(std::string_view text);

private:
    void OnUpdate() override;
    engine::Routine TypeOut();

    engine::Ref<engine::Text> descText;
    std::vector<engine::Ref<engine::Node>> highLightRings;
    engine::Ref<engine::Animator> vendorAnimator;
    float delay = 0.1F; ///< Seconds between letters.
    std::string fullText;
    std::string currentText;
    engine::RoutineHandle m_typing;
};

/// A spot before a ware: the vendor talks about it while the hero stands there.
class VendorItemDescTrigger : public engine::Component {
public:
    static void Describe(engine::Type<VendorItemDescTrigger>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<VendorManager> vendorManager;
    std::string descText;
    engine::Ref<engine::Node> highLightRing;
};

} // namespace ProjectVQ
