// A toy game for tests/content/scenes/Playground.yaml, on which the playtest driver and the window are tried.

#include "engine/base/log.h"
#include "engine/camera/camera.h"
#include "engine/device/build_settings.h"
#include "engine/device/device.h"
#include "engine/device/url.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/stick.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/graphics/text.h"
#include "services/accounts.h"
#include "services/ads.h"
#include "services/database.h"
#include "services/preferences.h"

namespace playground {
namespace {

using namespace engine;

/// Walks by the stick, and fells whatever enemy is close while the stick rests.
class PlaygroundHero : public Component {
public:
    // Binds both references by name. OnUpdate and Strike use them without a null test, so the
    // scene has to fill in both.
    static void Describe(Type<PlaygroundHero>& type)
    {
        type.Field("stick", &PlaygroundHero::m_stick);
        type.Field("enemies", &PlaygroundHero::m_enemies);
    }

private:
    static constexpr float kSpeed = 5;
    static constexpr float kRange = 2;

    void OnUpdate() override
    {
        const Vec2 tilt = m_stick->Direction();
        // Only an exact zero counts as rest. The slightest tilt walks instead, and no enemy is
        // struck on that frame.
        if (tilt == Vec2(0)) {
            Strike();
            return;
        }
        // Takes just the camera's yaw, so a camera that looks down does not steer the hero into
        // the ground. The stick's y becomes depth: at yaw 0 a tilt of (0, 1) walks along +z at 5
        // units a second, and one of (0, 0.5) at 2.5.
        const Quat view = Yaw(Camera::Main()->GetNode().Euler().y);
        GetNode().Get<NavAgent>().Move(view * Vec3(tilt.x, 0, tilt.y) * kSpeed * Time::Delta());
    }

    void Strike() const
    {
        for (const Ref<Node>& enemy : m_enemies->Children()) {
            // The range is strict: an enemy at exactly 2 units is spared. There is no early exit,
            // so one strike fells all that are closer.
            if (Distance(enemy->Position(), GetNode().Position()) < kRange) {
                enemy->Destroy();
            }
        }
    }

    Ref<Stick> m_stick;
    Ref<Node> m_enemies;
};

/// Signs in, keeps gold in the record and a name in the preferences, and logs what reaches it.
class PlaygroundDesk : public Component {
public:
    static void Describe(Type<PlaygroundDesk>& type)
    {
        type.Field("status", &PlaygroundDesk::m_status);
        type.Field("nameField", &PlaygroundDesk::m_nameField);
        type.Field("stick", &PlaygroundDesk::m_stick);
        type.Field("ground", &PlaygroundDesk::m_ground);
        type.Action("Earn", &PlaygroundDesk::Earn);
        type.Action("Watch", &PlaygroundDesk::Watch);
        type.Action("Open", &PlaygroundDesk::Open);
        type.Action("Fault", &PlaygroundDesk::Fault);
    }

private:
    // The order matters. The ad handlers are added before Initialize, so that nothing raised
    // during it is missed, and the stored name is filled in before OnEndEdit has a handler, so
    // that it cannot be logged and saved as an edit.
    void OnStart() override
    {
        Log::Info("ready, {} build", BuildSettings::IsDebug() ? "debug" : "release");
        Log::Info("version: {}", BuildSettings::AppVersion());
        Log::Info("language: {}", Locale::Current().code);
        m_ground->Build();
        services::Ads().OnRewarded.Add(*this, [this] { Show("Rewarded"); });
        services::Ads().OnRewardedVideoShowFailed.Add(*this, [this](const services::AdError&) { Show("No ad"); });
        services::Ads().Initialize();
        m_nameField->SetText(services::Preferences().GetText("Name"));
        m_nameField->OnEndEdit.Add([](const std::string& name) {
            Log::Info("name: {}", name);
            services::Preferences().SetText("Name", name);
        });
        // Not awaited: OnStart returns without waiting for the account or the gold.
        SignIn();
    }

    // Builds each line on every frame but logs it only when it differs from the last one. The tilt
    // is rounded first, so a stick moving from 0.1 to 0.4 stays "stick: 0 0" and logs nothing new.
    void OnUpdate() override
    {
        const Vec2 tilt = m_stick->Direction();
        LogChange(fmt::format("stick: {} {}", RoundToInt(tilt.x), RoundToInt(tilt.y)), m_lastStick);
        LogChange(fmt::format("typing: {}", Input::IsTyping()), m_lastTyping);
        LogChange(fmt::format("keys: {}", Input::Axis("Horizontal")), m_lastKeys);
        LogChange(fmt::format("online: {}", Device::IsNetworkReachable()), m_lastOnline);
        if (Input::WasBackPressed()) {
            Runtime::Current().RequestQuit();
        }
    }

    void OnFocusChanged(bool focused) override { Log::Info("focused: {}", focused); }
    void OnPauseChanged(bool paused) override { Log::Info("paused: {}", paused); }

    // The exchange stores the new line and hands back the old one, so comparing and remembering
    // are one step. With "online: true" remembered, "online: false" is logged once and then stays
    // silent until it changes again.
    static void LogChange(const std::string& line, std::string& last)
    {
        if (std::exchange(last, line) != line) {
            Log::Info("{}", line);
        }
    }

    // Needs a signed-in user, since the id is part of the path Save, id, Gold. The path is built
    // anew on each call and so follows the current account.
    static services::DatabaseRef Gold()
    {
        return services::Database().Child("Save").Child(services::Accounts().CurrentUser().value().id).Child("Gold");
    }

    Task<> SignIn()
    {
        // Has to be read before the next line sets the flag, or a first launch would pass for a
        // return. Only the presence of the key counts, not its value.
        const bool returning = services::Preferences().Has("Returning");
        services::Preferences().SetInt("Returning", 1);
        const auto enter = returning ? &services::AccountService::SignIn : &services::AccountService::CreateUser;
        co_await (services::Accounts().*enter)("toy@playground.example", "playground");
        // Adding nothing still reads the record, writes it back and shows it, so a new account
        // begins with a stored 0.
        co_await Earn(0);
    }

    // Reads, adds and writes back, with a missing record counting as 0: 30 stored and an amount of
    // 5 give "Gold: 35". A ServiceError from the read or the write ends in "Not saved", and the
    // new total is shown only after the write is done.
    Task<> Earn(int amount)
    {
        Show("Saving");
        try {
            const int gold = (co_await Gold().Get()).Or(0) + amount;
            co_await Gold().Set(gold);
            Show(fmt::format("Gold: {}", gold));
        } catch (const services::ServiceError&) {
            Show("Not saved");
        }
    }

    void Show(const std::string& status) const
    {
        Log::Info("{}", status);
        m_status->SetText(status);
    }

    // The outcome does not come back here but through the two ad handlers that OnStart added.
    void Watch() const { services::Ads().ShowRewardedVideo("Playground"); }
    void Open(const std::string& url) const { OpenUrl(url); }
    void Fault() const { throw Error("a deliberate fault"); }

    Ref<Text> m_status;
    Ref<TextInput> m_nameField;
    Ref<Stick> m_stick;
    Ref<NavSurface> m_ground;
    // The last line logged for each subject. They start empty, so the first update logs all four.
    std::string m_lastStick;
    std::string m_lastTyping;
    std::string m_lastKeys;
    std::string m_lastOnline;
};

ENGINE_REGISTER(PlaygroundHero);
ENGINE_REGISTER(PlaygroundDesk);

} // namespace
} // namespace playground
