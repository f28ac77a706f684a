/*
 * Checks what the table shows: that the layout fits each device, which cards are drawn, the
 * sparkle, the themes, the exit popup, the flag icons and the scaling. Most tests start the table,
 * act through the player or emit a theme signal, then read properties of the items. The scaling
 * test needs no rig and builds its devices directly.
 */
#include "game/core/table/table_rig.h"
#include "game/core/views/aspect_controller.h"
#include "game/core/views/cards_scaler.h"
#include "game/core/views/sprite_container.h"

namespace tavrin::cindra {
namespace {

using Presentation = TableTest;

// Sixteen covered cards and a full run of thirteen make a column of 29. HQ with everything below
// it fits on CK, so finding SA on Place0 shows that the whole run could be gripped and moved.
TEST_F(Presentation, TheLongestColumnFitsEveryDeviceAndHandAndCanBePlayed) {
    const Piles under{{Place3, {HA, H3, H4, H5, H6, H7, H9, HJ, HK, DA, D2, D3, DJ, D5, D7, D9}}};
    const std::vector run{SK, HQ, SJ, H10, S9, H8, S7, D6, S5, D4, S3, H2, SA};

    for (const Device& device : Devices) {
        SCOPED_TRACE(device.Name);
        // The device has to be chosen before the relaunch, which is when the engine starts again.
        NextDevice = device;
        Relaunch();
        StartFrom({{Place3, run}, {Place0, {CK}}, {Waste, {C10, CQ, D10}}, {Home1, {CA, C2}}}, under, 3);
        Rig->Table.SetEasyToWin(true);
        for (const bool isLeftHanded : {false, true}) {
            Rig->Table.SetLeftHanded(isLeftHanded);
            ExpectTableShowsPosition();
            Screenshot(isLeftHanded ? "longest-column-left" : "longest-column");
            // The hundredth of a unit above and below allows for rounding where the column fills
            // the height exactly.
            const QRectF area = Rig->Table.Layout().Area.adjusted(0, -0.01, 0, 0.01);
            for (const Card* card : Rig->Table.AllCards())
                EXPECT_TRUE(area.contains(QRectF(card->Position(), card->size()))) << card->Name();

            Rig->Player.DragCard(HQ, Place0);
            EXPECT_EQ(PileOf(SA), Place0);
            // The run goes back so that the left-handed pass starts from the same column.
            Rig->Logic.UndoLastMove();
            Rig->Player.WaitForCards();
        }
    }
}

// With three cards to a draw the waste fans its last three, and of the squared stock just the top
// card shows.
TEST_F(Presentation, OnlyTheCardsOfASquaredPileThatShowAreDrawn) {
    StartFrom({{Waste, {H5, H6, H7, H8, H9}}}, {}, 3);
    const auto drawn = [this](hint::CardsContainer key) {
        return std::ranges::count_if(Rig->Table.GetPile(key).Cards(), &QQuickItem::isVisible);
    };
    EXPECT_EQ(drawn(Waste), 3);
    EXPECT_EQ(drawn(Stock), 1);
}

TEST_F(Presentation, AFoundationSparklesForANewCardButNotForOneFromAnother) {
    Start();
    Rig->Player.TapCard(HA);
    Screenshot("table-sparkle");
    EXPECT_TRUE(IsShown("sparkle"));
    // The first sparkle must be over, or the check after the second move would find it still
    // showing.
    WaitUntilGone("sparkle");
    Rig->Player.DragCard(HA, Home3);
    EXPECT_EQ(PileOf(HA), Home3);
    EXPECT_FALSE(IsShown("sparkle"));
}

TEST_F(Presentation, TheTableFollowsTheThemes) {
    Start();
    const auto faces = LoadThemeItem("cardface_2"), back = LoadThemeItem("cardback_7");
    const auto animated = LoadThemeItem("background_4");
    emit Rig->Customization.OnFacePackChanged(faces);
    emit Rig->Customization.OnShirtPackChanged(back);
    emit Rig->Customization.OnGameBackgroundChanged(animated);
    // A card back is not a background, so the table must keep the video of the animated one.
    emit Rig->Customization.OnGameBackgroundChanged(back);
    Screenshot("table-themed");
    EXPECT_EQ(Rig->Table.GetCard(D8).property("face").toUrl().fileName(), "d8.svg");
    EXPECT_EQ(Rig->Table.GetCard(SK).property("face").toUrl(), faces.CardFaces.back());
    EXPECT_EQ(Rig->Table.GetCard(SK).property("shirt").toUrl(), back.ItemSprite);
    EXPECT_EQ(Rig->Background.Video, animated.ItemVideo);

    emit Rig->Customization.OnGameBackgroundChanged(Rig->Around.Background);
    EXPECT_TRUE(Rig->Background.Video.isEmpty());
}

TEST_F(Presentation, TheBackKeyTogglesTheExitPopupWhoseButtonQuits) {
    Start();
    PressBack();
    WaitFor("exitPopup");
    Screenshot("exit");
    PressBack();
    WaitUntilGone("exitPopup");
    PressBack();
    WaitFor("exitPopup");
    Tap("exitPopup/exit");
    EXPECT_TRUE(Lifecycle::Instance().IsQuitting());
}

// Codes match exactly, case included: SE finds its flag, while se, an empty code and a path all
// fall back to the default.
TEST_F(Presentation, AnUnknownCodeGetsTheDefaultIcon) {
    const auto flags = SpriteContainer::Load("Leaderboard/CountryFlags");
    EXPECT_EQ(flags.GetSpriteById("SE").fileName(), "se.svg");
    for (const char* code : {"", "se", "../logo"})
        EXPECT_EQ(flags.GetSpriteById(code), flags.DefaultIcon);
}

// The match follows the shape: every 9:16 screen gives 0.35, the taller 9:20 one 0.4 and the 3:4
// one 0.15. Extra home spacing of 10 comes with the scale of 1.2.
TEST(Scaling, FollowsTheSizeAndShapeOfTheScreen) {
    const struct {
        int Width, Height, Dpi;
        double Scale, HomeSpacing, Match;
    } cases[] = {{1080, 2400, 420, 1.077, 0, 0.4}, {1080, 1920, 420, 1.077, 0, 0.35}, {720, 1280, 320, 1.2, 10, 0.35},
                 {1440, 2560, 560, 1.2, 10, 0.35}, {900, 1600, 320, 1.1, 0, 0.35},    {768, 1024, 132, 1, 0, 0.15}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Width);
        const Device device{"", each.Width, each.Height, each.Dpi, 2, 0, 0};
        EXPECT_NEAR(CardsScaler(device).CurrentCardScale(), each.Scale, 0.001);
        EXPECT_EQ(CardsScaler(device).HomeSpacing(), each.HomeSpacing);
        EXPECT_EQ(AspectController(device).CanvasMatch(), each.Match);
    }
}

} // namespace
} // namespace tavrin::cindra
