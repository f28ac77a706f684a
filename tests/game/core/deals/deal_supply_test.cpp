/*
 * Checks where the sets of deals come from: a server on the local machine, the files already
 * stored, or the sets built into the game. Wake stands for one start of the game, and the count of
 * requests shows what each start tried to download. A download counts only when all of it is
 * valid; until then the stored set stays in play.
 */
#include "deals_fixture.h"
#include "support/loopback_server.h"

namespace tavrin::cindra {
namespace {

using testing::Contains;

class DealSupply : public DealsTest {
public:
    // The host has to be set before the first Wake. A test may still replace a reply or the host
    // after this.
    DealSupply() {
        SetSetting("deals", "host", Server.Url());
        for (const SmallSet& set : SmallSets())
            Server.On(PathOf(set.Asset), 200, set.Bytes);
    }

    static std::string PathOf(std::string_view asset) { return "/game/" + std::string(asset); }
    // The index is passed by reference and may be changed, so it needs a variable of its own.
    int FirstDealOf(DeckType type) {
        int first = 0;
        return Manager->GetDeskConfig(type, first).Id;
    }

    test::LoopbackServer Server;
};

TEST_F(DealSupply, DownloadsEachSetOnce) {
    Wake();
    EXPECT_EQ(Server.Requests().size(), 6u);
    for (const SmallSet& set : SmallSets())
        EXPECT_EQ(ReadFile(FileOf(set.Name)), set.Bytes) << set.Name;
    EXPECT_EQ(Game.DeckDataConfigId, "1");
    EXPECT_EQ(Game.LastGameDataWrapper, R"({"LastGames":[]})");

    // The next start counts as a later session; with all six files stored, it must ask for
    // nothing.
    Game.FirstSession = false;
    Wake();
    EXPECT_EQ(Server.Requests().size(), 6u);
    EXPECT_EQ(FirstDealOf(DeckType::Levels), 1000);
    EXPECT_EQ(FirstDealOf(DeckType::Winnable), 2000);
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

TEST_F(DealSupply, AFirstStartWithoutAServerPlaysTheBuiltInSets) {
    // Overrides the host from the constructor, so every download fails.
    SetSetting("deals", "host", test::RefusingUrl);
    Wake();
    for (const SmallSet& set : SmallSets())
        EXPECT_TRUE(ReadFile(FileOf(set.Name)) == ReadDealAsset(DealAssetPath(set.Asset))) << set.Name;

    Manager->ClearDeckInfo();
    DeckController deals(*Manager, Desk, Game);
    const DeckConfig first = deals.GetDeckConfig(DeckType::Levels);
    EXPECT_TRUE(IsFullDeck(first));
    deals.HandleDeckCompleted();
    // The cards are compared, not the ids, to show that the next deal really differs.
    EXPECT_NE(deals.GetDeckConfig(DeckType::Levels).Cards, first.Cards);
}

TEST_F(DealSupply, ABadDownloadChangesNothingAndIsTriedAgain) {
    auto repeatedCard = ParseDecks(DeckSetBytes(3000, 2));
    // Only the second deck is wrong, with one card twice, so a check that stops at the first deck
    // would let the set through.
    repeatedCard[1].Cards[0] = repeatedCard[1].Cards[1];
    // The 404 carries a valid set, so the status alone has to refuse it. The other three arrive
    // with 200 and fail on their content.
    const test::Reply replies[] = {
        {404, DeckSetBytes(3000, 1)}, {200, ""}, {200, "<html>"}, {200, SerializeDecks(repeatedCard)}};
    const std::string path = PathOf(deal_files::WinnableDecks);

    StoreSmallSets();
    for (std::size_t starts = 0; const test::Reply& reply : replies) {
        Server.On(path, reply.Status, reply.Body);
        Wake();
        // One request per start: a failed download is not repeated within a start, but the next
        // one tries again.
        EXPECT_EQ(Server.Requests(path).size(), ++starts);
        EXPECT_THAT(Warnings(), Contains("error loading from " + Server.Url(path)));
        // The link is not recorded either; otherwise the next start would take the set for
        // downloaded.
        EXPECT_EQ(Desk.WinableLevels, "");
        EXPECT_EQ(FirstDealOf(DeckType::Winnable), 2000);
        EXPECT_EQ(ReadFile(FileOf("WinnableDecks")), DeckSetBytes(2000, 1));
    }
    // The sets that did arrive are left alone through all four starts.
    EXPECT_EQ(Server.Requests(PathOf(deal_files::GlobalDecks)).size(), 1u);
}

TEST_F(DealSupply, AMissingOrDamagedFileIsReplacedAndDownloadedAgain) {
    StoreSmallSets();
    Wake();
    std::filesystem::remove(FileOf("LevelsSimple"));
    ReplaceFile(FileOf("WinnableDecks"), "damaged");

    Wake();
    EXPECT_THAT(Warnings(), Contains("File LevelsSimple not exist! loading base deck data"));
    EXPECT_EQ(ReadFile(FileOf("LevelsSimple")), ReadDealAsset(DealAssetPath(deal_files::SimpleLevels)));
    // The built-in winnable set starts at id 0, which shows that it replaced the damaged file.
    EXPECT_EQ(FirstDealOf(DeckType::Winnable), 0);
    EXPECT_EQ(FirstDealOf(DeckType::Levels), 1000);

    Wake();
    // Six at the first start and two at the third. The second only put the built-in sets in place,
    // and the third downloads what they replaced.
    EXPECT_EQ(Server.Requests().size(), 8u);
    EXPECT_EQ(FirstDealOf(DeckType::Winnable), 2000);
}

TEST_F(DealSupply, FollowsRemoteLinksButOnlyOverHttp) {
    StoreSmallSets();
    Server.On("/new.bin", 200, DeckSetBytes(3000, 1));
    // The file exists and holds a valid set, so only the scheme of the link can be the reason to
    // refuse it.
    const std::string localFile = "file://" + FileOf("GlobalDeck").string();
    RemoteConfig.DeckData = nlohmann::json{{"ConfigId", "spring"},
                                           {"DeckData", {{"LinkToFile", Server.Url("/new.bin")}}},
                                           {"WinnableDeck", {{"LinkToFile", localFile}}}}
                                .dump();
    Wake();
    EXPECT_EQ(Game.DeckDataConfigId, "spring");
    EXPECT_EQ(Desk.DeckData, Server.Url("/new.bin"));
    EXPECT_EQ(FirstDealOf(DeckType::Levels), 3000);
    EXPECT_EQ(FirstDealOf(DeckType::Winnable), 2000);
    EXPECT_THAT(Warnings(), testing::ElementsAre("error loading from " + localFile));
}

TEST_F(DealSupply, UnreadableSettingsAndResultsGiveWayToTheDefaults) {
    StoreSmallSets();
    // Text that breaks off, valid JSON of the wrong outer type, and an object whose fields have
    // the wrong types.
    for (const char* text : {"{\"Conf", "[]", R"({"AmountWins":"ten","LastGames":3})"}) {
        RemoteConfig.DeckData = Game.LastGameDataWrapper = text;
        Wake();
        // The same text stands in for the settings and the results, and each is reported once.
        EXPECT_EQ(Warnings().size(), 2u) << text;
        EXPECT_EQ(Game.DeckDataConfigId, "1");
        EXPECT_EQ(Game.LastGameDataWrapper, R"({"LastGames":[]})");
        EXPECT_EQ(FirstDealOf(DeckType::Levels), 1000);
    }
}

} // namespace
} // namespace tavrin::cindra
