#pragma once

#include "engine/base/event.h"
#include "engine/base/slot.h"

#include <string>

namespace SARVIKMonetization::Init {

/// Starts one outside SDK.
class InitializerBase {
public:
    struct FailedInfo {
        std::string pluginName;
        std::string errorMessage;
    };

    static inline engine::Slot<engine::Event<const FailedInfo&>> OnInitialFailed;

    virtual ~InitializerBase() = default;

    /// Calls `onDone` once, inside the call or later.
    virtual void Start(std::function<void()> onDone) = 0;
    virtual std::string GetPluginName() const = 0;

protected:
    static void Panic(const FailedInfo& failedInfo) { OnInitialFailed->Raise(failedInfo); }
};

using Initializers = std::vector<std::shared_ptr<InitializerBase>>;

/// Starts initializers strictly one after another, with no time limit. A failure ends the chain with an error.
class InitializerRunner : public std::enable_shared_from_this<InitializerRunner> {
public:
    struct InitizerInfo {
        int totalStepsCount = 0;
        int currentStep = 0; ///< From 1.
        std::vector<std::string> pluginNames;
    };

    explicit InitializerRunner(Initializers initializers) : m_initializers(std::move(initializers)) {}

    void ResetInitializers(Initializers initializers) { m_initializers = std::move(initializers); }
    int InitializerCount() const { return static_cast<int>(m_initializers.size()); }
    /// Null, with an error in the log, when there is none.
    std::shared_ptr<InitializerBase> GetInitializer(int index) const;
    /// -1 before the first.
    int CurrnetRunningIndex() const { return m_index; }

    void Start(std::function<void()> onAllInitialized);

    /// With the plugin's name.
    engine::Event<const std::string&> OnAnyInitializerReadyToStart;
    engine::Event<const std::string&> OnAnyInitializerDone;

private:
    void GoNext();
    void OnCurrentDone();
    void OnFailed(const InitializerBase::FailedInfo& info);

    Initializers m_initializers;
    std::function<void()> m_onAllDone;
    int m_index = -1;
    bool m_suspended = false;
};

} // namespace SARVIKMonetization::Init
