#pragma once

#include "engine/ui/graphics/text.h"
#include "game/cloudsave/cloud_save.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "tests/services_support/services_test.h"

namespace tests {

/// A signed-in player without a record, and the few things of the first scene that saving needs.
class CloudSaveTest : public ServicesTest {
protected:
    CloudSaveTest() { Enter(SignUp()); }

    /// As the start of the game does, up to the load.
    void Enter(const services::User& user)
    {
        Build("{MainThreadDispatcher: {}, WriteToDBManager: {}}");
        engine::Node& overlay = Build("{GeneralLoadingScreen: {LoadingText: .}, Text: {}}");
        overlay.Get<ProjectVQ::UI::GeneralLoadingScreen>().Initial();
        m_status = overlay.Get<engine::Text>();
        ProjectVQ::GameMananger::Instance().Player = std::make_shared<ProjectVQ::Data::SaveData>();
        Await(DBModifier::ChangeUID(user.id, false));
    }

    static ProjectVQ::Data::SaveData& Player() { return *ProjectVQ::GameMananger::Instance().Player; }

    static engine::Json Parse(std::string_view json) { return engine::Json::Parse(json); }

    static bool Fails(const engine::Task<>& task)
    {
        return RunUntil([&task] { return task.IsDone(); }) && task.Failure();
    }

    static void SeedSeason(std::string_view path, const engine::Json& value)
    {
        Services().Seed(path, value, services::Service::SeasonDatabase);
    }

    static std::int64_t Season(std::string_view which = "currentSeason")
    {
        return Services().Peek(which, services::Service::SeasonDatabase).As<std::int64_t>();
    }

    /// Counts its calls in `m_calls`.
    DBModifier::Callback Counting()
    {
        return [this] { ++m_calls; };
    }

    engine::Ref<engine::Text> m_status;
    int m_calls = 0;
};

} // namespace tests
