#pragma once

#include "engine/base/json.h"
#include "engine/reflect/type_info.h"
#include "game/core/data/game_data.h"

#include <algorithm>
#include <span>
#include <typeindex>
#include <unordered_map>

namespace Pellorin::GameCore::Data {

/// The static tables, one for each row class. Rows never change or move once loaded.
class GameDataManager {
public:
    template <class T>
    using Table = std::vector<const T*>;

    /// Reads the table unless it is loaded. Throws, naming the table and where it can the row and the column.
    template <std::derived_from<IGameData> T>
    Table<T> LoadGameData(std::string_view path, bool isForceUpdate = false)
    {
        if (isForceUpdate || !Find<T>()) {
            auto rows = std::make_shared<std::vector<T>>();
            ReadRows(path, engine::Json::From(T()), [&rows](const engine::Json& row) { rows->push_back(row.As<T>()); });
            m_gameData[typeid(T)] = rows.get();
            m_everLoaded.push_back(std::move(rows));
        }
        return *GetAllGameData<T>();
    }

    template <class T>
    const T* LoadGameData(std::string_view path, int id, bool isForceUpdate)
    {
        LoadGameData<T>(path, isForceUpdate);
        return GetGameData<T>(id);
    }

    template <class T>
    Table<T> LoadGameDataTest(std::string_view path, bool isForceUpdate = false)
    {
        return LoadGameData<T>(path, isForceUpdate);
    }

    /// A list of the caller's own, in file order; nothing for a table that was never loaded.
    template <class T>
    std::optional<Table<T>> GetAllGameData() const
    {
        if (!Find<T>()) {
            return std::nullopt;
        }
        Table<T> table;
        for (const T& row : Rows<T>()) {
            table.push_back(&row);
        }
        return table;
    }

    /// The rows themselves. Throws for a table that was never loaded.
    template <class T>
    std::span<const T> Rows() const
    {
        if (!Find<T>()) {
            throw engine::Error(NotLoadedText(typeid(T)));
        }
        return *Find<T>();
    }

    /// The first row with this id, or null.
    template <class T>
    const T* GetGameData(int id) const
    {
        const std::vector<T>* rows = Find<T>();
        if (!rows) {
            LogNotLoaded(typeid(T));
            return nullptr;
        }
        const auto row = std::ranges::find(*rows, id, &IGameData::ID);
        return row == rows->end() ? nullptr : &*row;
    }

    void Clear() { m_gameData.clear(); }

    /// The shipped table at `path`, or else the one in the data folder; logs an error when there is neither.
    static std::optional<std::string> GetJsonString(std::string_view path);
    static std::optional<std::string> GetJsonStringTest(std::string_view path) { return GetJsonString(path); }

    // Tables as files in the data folder, for tools.

    static std::string GetDefaultDataFolderPath();

    template <class T>
    static std::string GetDefaultDataFilePath()
    {
        return GetDefaultDataFolderPath() + FileNameOf(typeid(T));
    }

    /// A single row is written as itself, not as a list.
    template <class T>
    static void SaveData(const std::vector<T>& saveObj, const std::string& path = GetDefaultDataFolderPath())
    {
        WriteFile(path, FileNameOf(typeid(T)),
                  saveObj.size() == 1 ? engine::Json::From(saveObj.front()) : engine::Json::From(saveObj));
    }

    /// A default `T` when there is no such file.
    template <class T>
    static T LoadJsonData(const std::string& filePath = GetDefaultDataFilePath<T>())
    {
        const std::optional<std::string> text = ReadFile(filePath);
        return text ? engine::Json::Parse(*text).As<T>() : T();
    }

    template <class T>
    static bool DeleteJsonData(const std::string& filePath = GetDefaultDataFilePath<T>())
    {
        return DeleteFile(filePath);
    }

private:
    template <class T>
    const std::vector<T>* Find() const
    {
        const auto entry = m_gameData.find(typeid(T));
        return entry == m_gameData.end() ? nullptr : static_cast<const std::vector<T>*>(entry->second);
    }

    /// `blankRow` says which columns there are.
    static void ReadRows(std::string_view path, const engine::Json& blankRow,
                         const std::function<void(const engine::Json&)>& add);
    static std::string NotLoadedText(const std::type_info& row);
    static void LogNotLoaded(const std::type_info& row);
    static std::string FileNameOf(const std::type_info& row) { return engine::ShortName(row) + ".txt"; }
    static std::optional<std::string> ReadFile(const std::string& filePath);
    static void WriteFile(std::string folder, const std::string& fileName, const engine::Json& content);
    static bool DeleteFile(const std::string& filePath);

    std::unordered_map<std::type_index, const void*> m_gameData;
    std::vector<std::shared_ptr<const void>> m_everLoaded; ///< Replaced tables stay, as their rows may be held.
};

/// Reads and writes a list as the one member, "Items", of an object.
namespace JsonUtilityArrays {

template <class T>
struct Wrapper {
    void MapJson(engine::JsonFields& fields) { fields("Items", Items); }

    std::vector<T> Items;
};

template <class T>
std::vector<T> FromJson(std::string_view json)
{
    return engine::Json::Parse(json).As<Wrapper<T>>().Items;
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false)
{
    using Style = engine::Json::Style;
    return engine::Json::From(Wrapper<T>{array}).Write(prettyPrint ? Style::Indented : Style::Compact);
}

} // namespace JsonUtilityArrays
} // namespace Pellorin::GameCore::Data
