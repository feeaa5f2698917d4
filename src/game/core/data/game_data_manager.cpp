/*
 * Does the work of `GameDataManager` that does not depend on the row type. For a load, the text is
 * found, parsed into an array and checked row by row before each row goes to the caller's
 * callback. Errors on that path pass through `ReadRows`, which adds the table and the row.
 */
#include "game/core/data/game_data_manager.h"

#include "engine/assets/content.h"
#include "engine/base/log.h"
#include "engine/device/device.h"

#include <fstream>

namespace Pellorin::GameCore::Data {
namespace {

using namespace engine;

Json ParseTable(const std::optional<std::string>& text)
{
    if (!text) {
        throw Error("there is no such table");
    }
    Json table = Json::Parse(*text);
    if (!table.IsArray()) {
        throw Error("a table is an array of rows");
    }
    return table;
}

/// A misspelt column would otherwise pass as a row of defaults.
void RejectUnknownColumns(const Json& row, const Json& blankRow)
{
    // The check runs one way: a column that the row leaves out is not reported here.
    for (const Json::Member& cell : row.Members()) {
        if (!blankRow.Has(cell.key)) {
            throw Error("{}: there is no such column", cell.key);
        }
    }
}

} // namespace

std::optional<std::string> GameDataManager::GetJsonString(std::string_view path)
{
    if (std::optional<std::string> shipped = Content::ReadFile(path, ".json")) {
        return shipped;
    }
    const std::string file = fmt::format("{}{}.txt", GetDefaultDataFolderPath(), path);
    // An empty path would name a file called just ".txt", so the disk is not tried for it. The
    // error is still logged, and `ParseTable` turns the empty result into an exception.
    std::optional<std::string> text = path.empty() ? std::nullopt : ReadFile(file);
    if (!text) {
        Log::Error("Can't find json file at {0} or {1} while getting json string.", path, file);
    }
    return text;
}

std::string GameDataManager::GetDefaultDataFolderPath()
{
    return Device::DataFolder().string() + "/Resources/Datas/";
}

void GameDataManager::ReadRows(std::string_view path, const Json& blankRow, const std::function<void(const Json&)>& add)
{
    // Rows count from 1, and the number goes up before the row is checked, so a fault in the third
    // row reports "row 3". At 0 the failure came before the first row, and the message names only
    // the table.
    int number = 0;
    try {
        const Json table = ParseTable(GetJsonString(path));
        for (const Json& row : table.Items()) {
            ++number;
            RejectUnknownColumns(row, blankRow);
            add(row);
        }
    } catch (const Error& error) {
        throw Error("{}{}: {}", path, number > 0 ? fmt::format(", row {}", number) : "", error.what());
    }
}

std::string GameDataManager::NotLoadedText(const std::type_info& row)
{
    return fmt::format("{0} can't be found, use LoadGameData first", ShortName(row));
}

void GameDataManager::LogNotLoaded(const std::type_info& row)
{
    Log::Error("{}", NotLoadedText(row));
}

std::optional<std::string> GameDataManager::ReadFile(const std::string& filePath)
{
    std::ifstream file(filePath, std::ios::binary);
    // A file that cannot be opened gives no value, while an empty file gives an empty string.
    return file ? std::optional(std::string(std::istreambuf_iterator<char>(file), {})) : std::nullopt;
}

void GameDataManager::WriteFile(std::string folder, const std::string& fileName, const Json& content)
{
    if (!folder.ends_with('/')) {
        folder += '/';
    }
    // An output stream does not create missing folders, so this must come before it opens the
    // file.
    std::filesystem::create_directories(folder);
    // The flush belongs to the tested expression, so a write that fails only when the buffer is
    // emptied, as on a full disk, throws too and is not logged as saved.
    if (!(std::ofstream(folder + fileName, std::ios::binary) << content.Write() << std::flush)) {
        throw Error("cannot write {}{}", folder, fileName);
    }
    Log::Info("Saved:{}", folder);
}

bool GameDataManager::DeleteFile(const std::string& filePath)
{
    // `remove` returns false when there was no such file; other failures throw a
    // `filesystem_error`, which is not caught here.
    const bool deleted = std::filesystem::remove(filePath);
    if (deleted) {
        Log::Info("Json Data Deleted: {}", filePath);
    }
    return deleted;
}

} // namespace Pellorin::GameCore::Data
