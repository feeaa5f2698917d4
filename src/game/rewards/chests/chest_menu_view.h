#pragma once

#include "game/core/data/reward_tables.h"
#include "game/core/framework.h"
#include "game/ui/town/town_ui.h"

#include <cstdint>

namespace engine {
class Text;
}

class ButtonView;

namespace engine {
class Button;
}

namespace ProjectVQ::UI {
struct ShopBundleItems;
}
class TimedChest;

/// One line of a chest's guaranteed cards: how many, of which rarity.
class CardInfo : public engine::Component {
public:
    static void Describe(engine::Type<CardInfo>& type);

    engine::Ref<engine::Text> cardAmount;
    engine::Ref<engine::Text> cardType;
};

/// Fills the guaranteed card lines of a chest, one for each rarity that it promises.
void SetGuaranteedCardInfo(std::span<const engine::Ref<CardInfo>> rows, std::span<const int> guaranteedCards);

/// The pictures of the chest types: only the one of `type` shows.
void ShowChestPicture(std::span<const engine::Ref<engine::Node>> menuChests,
                      std::optional<ProjectVQ::Data::ChestType> type);

/// "90 M" and the like, for a number of minutes.
std::string UnlockTimeText(int minutes);

/// The dialog of a town or shop chest: what it holds, and its ways to open, by time, keys, gems or an ad.
class ChestMenuView : public TownUI {
public:
    enum class OpenType { chest, shopChest };

    static void Describe(engine::Type<ChestMenuView>& type);

    /// Null for an id that has none.
    static const ProjectVQ::Data::ChestData* GetChestDataByID(int id)
    {
        return FindRow<ProjectVQ::Data::ChestData>(id);
    }

    static const ProjectVQ::Data::ShopChestData* GetShopChestDataByID(int id)
    {
        return FindRow<ProjectVQ::Data::ShopChestData>(id);
    }

    void Initial() override;

    void SetChestView(engine::Ref<TimedChest> chest, bool anyChestOpening);
    void SetShopChestView(int id);
    /// The shop's ad offer of its chest.
    void EnableAdButton(bool enable) const;

    void OpenChestWithTime();
    engine::Task<> OpenChestWithKey();
    engine::Task<> OpenChestWithGem();
    void OpenChestWithAd();
    void CloseMenu();
    static void OpenMenu();
    void GoToLuckDrawMenu();
    void SpawnUIChest();

    /// The dialog's own form of the countdown, with hundredths under an hour.
    static std::string TimeFormatter(double seconds, bool forceHHMMSS);

    OpenType openType = OpenType::chest;
    int openId = 0;
    engine::Ref<TimedChest> selectedChest;

private:
    void OnUpdate() override;

    engine::Task<> OpenChestWithTimeAndAd();
    engine::Task<> OnAdShown_SpeedUp();
    engine::Task<> OnAdShown_Open();
    void OnAdFail();
    void ShowRewardVideo(std::string placement, bool openAtOnce);

    /// Pays for the town chest or the shop chest shown, opens it and starts the reveal. False, with the balance
    /// reloaded, when the payment was refused.
    engine::Task<bool> PayAndOpen(int key, int gem);
    engine::Task<> OpenShown();
    engine::Task<> StartRevealSoon();
    void FillContents(const ProjectVQ::Data::ChestLootData& row, ProjectVQ::Data::ChestType type);
    int GemPrice() const;
    void HidePictures();

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> goldAmount;
    engine::Ref<engine::Text> totalCards;
    std::vector<engine::Ref<CardInfo>> guaranteedCardInfos;
    engine::Ref<engine::Text> skipAmount;
    engine::Ref<engine::Text> shopGemAmount;
    engine::Ref<engine::Text> timeNeed;
    engine::Ref<engine::Text> keyAmount;
    engine::Ref<engine::Node> openWithTimeButton, openWithGemButton, openWithKeyButton, openShopWithGemButton;
    engine::Ref<engine::Node> anotherChestIsOpening;
    std::int64_t dateTime = 0;
    std::vector<engine::Ref<engine::Node>> chests; ///< Model templates, by chest type.
    std::vector<engine::Ref<engine::Node>> menuChests;
    engine::Ref<engine::Node> chestContainer;
    engine::Ref<engine::Node> chestUI;
    engine::Ref<engine::Node> anotherChestIsUnlocking;
    engine::Ref<ButtonView> gemButtonView;
    engine::Ref<engine::Node> timeRemainingTitle;
    engine::Ref<engine::Text> timeRemain;
    std::span<const ProjectVQ::Data::ShopChestData> shopChestDatas;
    std::span<const ProjectVQ::Data::ChestData> chestDatas;
    engine::Ref<engine::Node> adButtonRoot;
    engine::Ref<engine::Node> openNowTextRoot;
    engine::Ref<engine::Node> speedupTextRoot;
    engine::Ref<engine::Node> townChestControls; ///< What only a town chest offers: its gem and ad buttons.

    bool m_isPaying = false; ///< An opening is under way, and takes no second tap.
};

/// The dialog of a shop bundle's chest: what it holds and the bundle's price. The bundle binds its gem button.
class PickUpChestMenuView : public TownUI {
public:
    static void Describe(engine::Type<PickUpChestMenuView>& type);

    void Initial() override;
    /// Shows the chest of a bundle's line, whose id is a row of the shop's chests, at the bundle's price.
    void SetShopChestView(std::shared_ptr<ProjectVQ::UI::ShopBundleItems> bundleItems, int bundlePrice);
    static void OpenMenu();
    void CloseMenu();
    void GoToLuckDrawMenu();

    std::shared_ptr<ProjectVQ::UI::ShopBundleItems> shopBundleItems;
    int price = 0;
    engine::Ref<engine::Button> gemButton;

private:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> goldAmount;
    engine::Ref<engine::Text> totalCards;
    std::vector<engine::Ref<CardInfo>> guaranteedCardInfos;
    engine::Ref<engine::Text> shopGemAmount;
    std::vector<engine::Ref<engine::Node>> menuChests;
    std::span<const ProjectVQ::Data::ShopChestData> shopChestDatas;
    engine::Ref<engine::Node> closeButton;
};
