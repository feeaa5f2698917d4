/*
 * Checks what the engine takes from and hands to the platform: web addresses, haptics, build
 * settings, language and data folder. Listeners on UrlOpened and Haptics::Played record what gets
 * through, so refused calls show up as missing entries. The tests on language and folders change
 * environment variables through ScopedVariable, which puts them back at the end of its scope.
 */
#include "engine/device/build_settings.h"
#include "engine/device/haptics.h"
#include "engine/device/host.h"
#include "engine/device/url.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DeviceTest = tests::WorldTest;

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied into a string, because the pointer from getenv may no longer be
        // valid after setenv. The name is kept as a bare pointer and must outlive the object, as a
        // literal does.
        if (const char* const previous = std::getenv(name)) {
            m_previous = previous;
        }
        setenv(name, value, 1);
    }
    // A variable that did not exist before is removed again, not left empty.
    ~ScopedVariable() { m_previous ? setenv(m_name, m_previous->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses)
{
    std::vector<std::string> opened;
    UrlOpened().Add([&](const std::string& url) { opened.push_back(url); });

    // Refused are other schemes, a scheme without an address, plain paths and options, and white
    // space anywhere, even around or after a good address.
    for (const char* url : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
                            " https://a.example", "https://a.example --flag", "https://a.example\nb"}) {
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    // The scheme is compared without regard to case, and the address is passed on unchanged.
    EXPECT_TRUE(OpenUrl("HTTPS://a.example/?b=1&c=2"));
    EXPECT_TRUE(OpenUrl("mailto:a@b.example?subject=Hi%20there"));
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.example/?b=1&c=2", "mailto:a@b.example?subject=Hi%20there"));
}

TEST_F(DeviceTest, EscapesAsAWebFormDoes)
{
    // A space becomes a plus sign, so a real plus has to be escaped. Other characters are escaped
    // by their UTF-8 bytes, which makes é two groups, %C3%A9.
    EXPECT_EQ(EscapeUrl("a b+c&d=é_.\n"), "a+b%2Bc%26d%3D%C3%A9_.%0A");
}

TEST_F(DeviceTest, HapticsObeyTheirSwitch)
{
    std::vector<Haptics::Preset> felt;
    Haptics::Played().Add([&](Haptics::Preset preset) { felt.push_back(preset); });

    Haptics::Play(Haptics::Preset::LightImpact);
    Haptics::SetEnabled(false);
    Haptics::Play(Haptics::Preset::MediumImpact);
    EXPECT_THAT(felt, ElementsAre(Haptics::Preset::LightImpact));
}

TEST_F(DeviceTest, BuildSettingsComeFromOneFileUnlessOverridden)
{
    // The version is not quoted and must stay text: read as a number, 1.10 would turn into 1.1.
    Content::AddFile("settings/build.yaml", "appVersion: 1.10\ndebugBuild: false\nstorePage: https://a.example");
    EXPECT_EQ(BuildSettings::AppVersion(), "1.10");
    EXPECT_FALSE(BuildSettings::IsDebug());
    EXPECT_EQ(BuildSettings::Text("storePage"), "https://a.example");
    EXPECT_THAT([] { BuildSettings::Text("absent"); }, ThrowsMessage<ContentError>(HasSubstr("absent")));

    BuildSettings::OverrideDebug(true);
    EXPECT_TRUE(BuildSettings::IsDebug());
}

TEST_F(DeviceTest, TheSystemLanguageIsTheLocaleWithoutItsRegion)
{
    // LANGUAGE is held fixed so that the setting of the machine running the test cannot decide the
    // result.
    const ScopedVariable preference("LANGUAGE", "");
    for (const auto& [locale, language] : {std::pair{"pt_BR.UTF-8", "pt"}, {"ko", "ko"}, {"C.UTF-8", "en"}}) {
        const ScopedVariable all("LC_ALL", locale);
        // The facts have to be read again after each change of locale. The C locale names no
        // language and gives "en".
        Host::ReadFacts(Device::CurrentFacts());
        EXPECT_EQ(Device::SystemLanguage(), language);
    }
}

TEST_F(DeviceTest, TheDataFolderFollowsXdg)
{
    const ScopedVariable home("HOME", "/home/ana");
    // An empty or relative XDG_DATA_HOME counts as unset, and the folder then falls back to
    // .local/share under HOME.
    for (const auto& [data, folder] : {std::pair{"/data", "/data/game"},
                                       {"", "/home/ana/.local/share/game"},
                                       {"relative/data", "/home/ana/.local/share/game"}}) {
        const ScopedVariable xdg("XDG_DATA_HOME", data);
        EXPECT_EQ(Host::UserDataFolder("game"), folder);
    }
}

} // namespace
} // namespace engine
