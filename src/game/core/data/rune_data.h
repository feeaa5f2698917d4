#pragma once

#include "game/core/data/combat_tables.h"

#include <compare>
#include <memory>
#include <optional>
#include <span>

namespace ProjectVQ::Data {

/// A cell of a rune grid, or an offset between cells. Y grows downward.
struct CoordinateData {
    void MapJson(engine::JsonFields& fields);

    CoordinateData operator+(const CoordinateData& offset) const { return {X + offset.X, Y + offset.Y}; }
    auto operator<=>(const CoordinateData&) const = default;

    int X = 0;
    int Y = 0;
};

/// One rolled ability: a cell of a rune, or the points put into one of the hero's stat cards.
struct AbilityInstance {
    /// Null when the table has no such ability.
    const AbilityData* GetSource() const;
    /// What the cell adds to its stat. Throws without a source.
    int GetTotal() const;
    std::shared_ptr<AbilityInstance> GetCopy() const { return std::make_shared<AbilityInstance>(*this); }

    /// Throws for an entry that has no offset.
    Data::CoordinateData Offset() const;

    int AbilitySourceID = 0;
    float InstancePersent = 0;                          ///< Where the value lies in the ability's range, from 0 to 1.
    float Mutiply = 1;                                  ///< The length of the chain that the cell is in.
    std::string Coordinate;                             ///< The offset as it is stored.
    std::optional<Data::CoordinateData> CoordinateData; ///< From the rune's anchor; none for stat points.
    int Level = 1;
};

/// A rune that the player owns. Runes and their cells are shared by the grid, its chains and the widgets, so they are
/// held by `shared_ptr`, and a copy has cells of its own.
struct RuneData {
    static constexpr int kEquipGrid = -1;

    RuneData() = default;
    RuneData(const RuneData& other);
    RuneData& operator=(const RuneData&) = delete;

    std::shared_ptr<RuneData> GetCopy() const { return std::make_shared<RuneData>(*this); }

    /// How far the cells reach from the anchor. Only the upward reach is signed: it is 0 or less.
    int GetRightLength() const { return Extent().high.X; }
    int GetLeftLength() const { return -Extent().low.X; }
    int GetDownLength() const { return Extent().high.Y; }
    int GetUpLength() const { return Extent().low.Y; }
    int GetHeight() const { return GetDownLength() - GetUpLength() + 1; }
    int GetWidth() const { return GetRightLength() + GetLeftLength() + 1; }

    /// The cells that it covers with its anchor on `start`.
    std::vector<CoordinateData> GetAllCoordinate(CoordinateData start) const;
    bool IsUsing(CoordinateData start, CoordinateData check) const;

    /// Whether the rune has a cell at each of these offsets; it may have more.
    bool MatchShape(std::span<const CoordinateData> coordinates) const;
    bool MatchShape(std::span<const std::shared_ptr<Data::AbilityInstance>> abilities) const;

    std::string UID;
    int RaritySettingID = -1;
    std::vector<std::shared_ptr<Data::AbilityInstance>> AbilityInstance;
    int Level = 1;
    std::string InPageCoordinateString;             ///< The anchor as it is stored.
    std::optional<CoordinateData> InPageCoordinate; ///< None until a new rune is placed.
    int InPageIndex = 0;                            ///< A bag page, or `kEquipGrid`.
    std::string Mode = "Normal";

private:
    struct Box {
        CoordinateData low;
        CoordinateData high;
    };

    /// Around the cells and the anchor.
    Box Extent() const;
};

} // namespace ProjectVQ::Data
