/*
 * Fetches, keeps and plays one preview film at a time. Play claims playingType and starts Prepare,
 * which asks the database for the type's current version, compares it with the version in the
 * preferences, downloads the film if they differ and then starts the player. Each Play and each
 * stop raises m_request, and Prepare compares its own number after a wait, so an answer that comes
 * too late changes nothing. Fail and Button_StopPlay set playingType back to kNone, which lets the
 * next Play through.
 */
#include "game/progression/equipment/weapon_previewer.h"

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/video/video_player.h"
#include "game/cloudsave/db_modifier.h"
#include "game/ui/toasts/hint_view.h"
#include "services/files.h"
#include "services/preferences.h"

#include <filesystem>

ENGINE_REGISTER(WeaponPreviewer);

using namespace engine;

namespace {

constexpr std::string_view kRefused = "HintView_CantPlayWeaponPreview";
constexpr std::string_view kCacheKey = "VideoCache_";

// One entry per type: "Sword" is kept under "VideoCache_Sword".
std::string CacheKey(std::string_view type)
{
    return std::string(kCacheKey) + std::string(type);
}

} // namespace

void WeaponPreviewer::Describe(Type<WeaponPreviewer>& type)
{
    type.Field("videoPlayer", &WeaponPreviewer::videoPlayer);
    type.Field("root", &WeaponPreviewer::m_root);
    type.Action("Play", &WeaponPreviewer::Play);
    type.Action("Button_StopPlay", &WeaponPreviewer::Button_StopPlay);
}

bool WeaponPreviewer::IsSafeName(std::string_view text)
{
    // all_of is true for an empty text, hence the separate test. The cast is needed because
    // isalnum is undefined for negative char values.
    return !text.empty() && std::ranges::all_of(text, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '.' || letter == '_' || letter == '-';
    });
}

std::filesystem::path WeaponPreviewer::GetFilePath(std::string_view type, std::string_view code)
{
    // Type "Sword" at version "3" gives TEMP/Sword_3.mp4, so two versions of a type never share a
    // file.
    return Device::DataFolder() / "TEMP" / fmt::format("{}_{}.mp4", type, code);
}

void WeaponPreviewer::Play(std::string type)
{
    if (playingType != kNone) {
        HintView::instance->PlayHint(kRefused);
        return;
    }
    if (m_root) {
        m_root->SetActive(true);
    }
    // Set before Prepare starts, because IsStale compares against it and a second Play is refused
    // by it.
    playingType = type;
    Prepare(std::move(type), ++m_request);
}

void WeaponPreviewer::Button_StopPlay()
{
    // The type alone would not do: after play, stop and play of the same type, the first request
    // holds 1 while m_request is 3, so its answer is dropped.
    ++m_request;
    playingType = kNone;
    if (videoPlayer) {
        videoPlayer->Stop();
    }
    if (m_root) {
        m_root->SetActive(false);
    }
}

bool WeaponPreviewer::IsStale(int request, std::string_view type) const
{
    return request != m_request || playingType != type;
}

Task<> WeaponPreviewer::Prepare(std::string type, int request)
{
    std::optional<std::string> code;
    try {
        if (IsSafeName(type)) {
            if (!videoVersionCodeRef) {
                videoVersionCodeRef = DBModifier::GameDataDBRoot().Child("VideoVersionCode");
            }
            const services::Snapshot value = co_await videoVersionCodeRef->Child(type).Get();
            if (value.Exists()) {
                code = value.Text();
            }
        }
    } catch (const std::exception& failure) {
        // The code stays empty here, as it does for a type with refused letters or no entry, and
        // OnVersionCodeGot turns that into the hint.
        Log::Warning("The version of the {} preview could not be read: {}", type, failure.what());
    }
    // A stop, or another play since, makes this answer of no use.
    if (IsStale(request, type) || !OnVersionCodeGot(code)) {
        // Staleness is tested first, so that a late answer neither shows a hint nor clears the
        // type of a newer play.
        co_return;
    }
    if (StartCheckLocalVersionCode()) {
        const bool loaded = co_await StartDownloadVideo();
        if (IsStale(request, type)) {
            // The version is not recorded on this path, so a later play of the type downloads it
            // again.
            co_return;
        }
        if (!loaded) {
            Fail();
            co_return;
        }
        OnVideoLoaded();
    }
    StartPlay();
}

bool WeaponPreviewer::OnVersionCodeGot(const std::optional<std::string>& code)
{
    // The code becomes part of a file's name, which must not lead out of the cache.
    if (!code || !IsSafeName(*code)) {
        Fail();
        return false;
    }
    versionCode = *code;
    Log::Info("get versionCode={}", versionCode);
    return true;
}

bool WeaponPreviewer::StartCheckLocalVersionCode()
{
    // The recorded version decides: none yet or a different one means a download, an equal one
    // plays at once.
    const std::string local = services::Preferences().GetText(CacheKey(playingType), kNone);
    Log::Info("localVersionCode={}", local);
    if (local == kNone) {
        return true;
    }
    if (local != versionCode) {
        DeleteAndPlay(local);
        return true;
    }
    return false;
}

// Only deletes; the download and the play follow in Prepare.
void WeaponPreviewer::DeleteAndPlay(std::string_view oldCode)
{
    if (!IsSafeName(oldCode)) {
        return;
    }
    const std::filesystem::path old = GetFilePath(playingType, oldCode);
    Log::Info("DeleteAndPlay {}", old.string());
    std::error_code ignored;
    std::filesystem::remove(old, ignored);
}

Task<bool> WeaponPreviewer::StartDownloadVideo()
{
    Log::Info("StartDownloadVideo");
    try {
        co_await services::Files().Download(fmt::format("Video/{}/V{}.mp4", playingType, versionCode),
                                            GetFilePath(playingType, versionCode));
        co_return true;
    } catch (const std::exception& failure) {
        Log::Warning("OnVideoLoad failed: {}", failure.what());
        co_return false;
    }
}

void WeaponPreviewer::OnVideoLoaded()
{
    Log::Info("OnVideoLoaded");
    SaveVersionCode();
}

void WeaponPreviewer::SaveVersionCode()
{
    Log::Info("Save VideoCache_{}={}", playingType, versionCode);
    // Written only after a finished download, so a failed one is tried again at the next play.
    services::Preferences().SetText(CacheKey(playingType), versionCode);
    services::Preferences().Save();
}

void WeaponPreviewer::StartPlay()
{
    const std::string path = GetFilePath(playingType, versionCode).string();
    Log::Info("Start Play file:/{}", path);
    videoPlayer->SetUrl("file://" + path);
    videoPlayer->Play();
}

void WeaponPreviewer::Fail()
{
    HintView::instance->PlayHint(kRefused);
    // Frees the previewer for another Play.
    playingType = kNone;
}
