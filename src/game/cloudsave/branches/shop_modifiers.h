#pragma once

#include "game/cloudsave/ad_timer_save_data.h"
#include "game/cloudsave/db_modifier.h"

/// The special bundles that the player has bought, ever and this season. Record one purchase at a time.
namespace DBModifier::ShopModifier {

inline constexpr const char* GameDataShopPath = "ShopBundle";

std::string RootPath();

/// Both read their list, whatever they are given.
engine::Task<std::vector<std::string>> LoadSpecialAll(const Prefetch& prefetch = {});
engine::Task<std::vector<std::string>> LoadSpecialSeasonReset(const Prefetch& prefetch = {});

/// `OnSaved` is not called.
engine::Task<> BuySpecial(std::string productId, const Callback& OnSaved = {});
engine::Task<> BuySpecialSeasonReset(std::string productId);
engine::Task<> NewSeaon();

/// The bundles on sale.
engine::Task<std::vector<std::string>> GetShopBundleList();

} // namespace DBModifier::ShopModifier

/// An `adPosName` is the name of a field of `AdTimerSaveData`.
namespace DBModifier::AdTimerModifier {

std::string Root();

engine::Task<AdTimerSaveData> GetAll();
engine::Task<std::int64_t> Get(std::string_view adPosName);
engine::Task<> Set(std::string_view adPosName, std::int64_t value);
engine::Task<> SetWithCurrentServerTime(std::string adPosName);

} // namespace DBModifier::AdTimerModifier
