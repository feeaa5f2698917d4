#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "services/database.h"

namespace engine {
class VideoPlayer;
}

/// Plays a short film of a weapon type in action. The films come from the game's file storage, by the version that the
/// live settings name for each type, and are kept in this install until that version changes.
class WeaponPreviewer : public engine::Component {
public:
    static constexpr std::string_view kNone = "None";

    static void Describe(engine::Type<WeaponPreviewer>& type);

    /// Refused with a hint while another film is being fetched or shown.
    void Play(std::string type);
    void Button_StopPlay();

    /// Where the film of a type at a version is kept.
    static std::filesystem::path GetFilePath(std::string_view type, std::string_view code);
    /// Whether a type or version may become part of a file's name: letters, digits, ".", "_" and "-".
    static bool IsSafeName(std::string_view text);

    std::string playingType{kNone};
    std::string versionCode = "-1";

private:
    engine::Task<> Prepare(std::string type, int request);
    bool OnVersionCodeGot(const std::optional<std::string>& code);
    /// True when a film must be fetched first.
    bool StartCheckLocalVersionCode();
    void DeleteAndPlay(std::string_view oldCode);
    engine::Task<bool> StartDownloadVideo();
    void OnVideoLoaded();
    void SaveVersionCode();
    void StartPlay();
    void Fail();
    /// The answer belongs to a play that is over.
    bool IsStale(int request, std::string_view type) const;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    std::optional<services::DatabaseRef> videoVersionCodeRef; ///< Made on the first play.
    engine::Ref<engine::Node> m_root;                         ///< Shown while a film is fetched or plays.
    int m_request = 0;
};
