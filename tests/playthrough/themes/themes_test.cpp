/*
 * Plays through the themes with a local server that supplies the promotions: picking in the
 * gallery, unlocking by video, lapsing after a week, and gifts. The tests go through the screen as
 * a player does and compare what is in use with the store in the preferences. Time is moved by
 * setting the engine's clock, and the server follows it from frame to frame. Closing and opening
 * again shows what lasts.
 */
#include "engine/preferences.h"
#include "game/core/ports/i_main_screen.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "game/features/themes/catalogue/themes_controller.h"
#include "playthrough/support/game_server.h"

namespace tavrin::cindra {
namespace {

using testing::HasSubstr;
using testing::Not;

class Themes : public test::Playthrough {
protected:
    Themes() { test::WriteDealFiles(Paths(), test::ReversedDeal()); }

    test::TableDriver Player() { return {*this, Get<SolitaireLogic>(), Get<TableView>()}; }

    void Open() {
        LaunchToGame();
        Player().WaitForCards();
        // The bar appears over a fresh table, and the steps that follow start once it is out of
        // the way.
        WaitUntilGone("streakBar");
    }

    void OpenGallery() {
        Tap("hud/settings");
        WaitFor("settingsPage");
        Tap("settingsPage/themes");
        WaitFor("themesPage");
    }

    void CloseGallery() {
        // The gallery is opened from the settings, so it can take more than one press to get back
        // to the table.
        while (IsShown("themesPage") || IsShown("settingsPage")) {
            PressBack();
            Step(300ms);
        }
    }

    // Heights are given as shares of the gallery: 0.9 to 0.3 moves on to later items, 0.1 to 0.9
    // goes back towards the first.
    void ScrollGallery(double from, double to) {
        auto& gallery = *Find("gallery");
        Drag(gallery, PointOf(gallery, {0.5, to}), {0.5, from});
        Step(300ms);
    }

    void Pick(const std::string& code) {
        // Tiles exist only near the visible part, so the item is looked for by scrolling. The
        // search goes forward only: the item must be on the open tab and not above the tiles
        // shown, or the loop never ends.
        while (!IsShown(code))
            ScrollGallery(0.9, 0.3);
        ScrollTo(code);
        Tap(code);
        Step(300ms);
    }

    void WatchVideo() {
        WaitFor("houseAd");
        Step(3s);
        Tap("houseAd/close");
        Step(500ms);
    }

    void WinAndDealAgain() {
        Player().WinQuickly();
        WaitFor("resultScreen/nextGame");
        Step(3s);
        Tap("resultScreen/nextGame");
        Step(4s);
    }

    std::string InUse(ThemeType type) { return Get<ThemesController>().Current()[type].ItemName; }
    std::string Stored() { return Preferences::Instance().GetString("UnlockedThemes"); }
    void PassDays(int days) { Clock::Instance().SetDate(Clock::Instance().UtcNow().addDays(days)); }

    test::GameServer Server{*this};
};

TEST_F(Themes, EveryListedItemLoadsUnderItsOwnName) {
    Open();
    auto& themes = Get<ThemesController>();
    // Counts the items whose loaded configuration bears the item's own code. A failed load gives a
    // default configuration, which does not match and so lowers the count.
    int loaded = 0;
    for (const ThemeType type : ThemeTypes)
        for (const auto& item : themes.Catalogue(type))
            loaded += Await(themes.Load(type, item)).value_or(ThemeItemConfig()).ItemName == item.code();
    EXPECT_EQ(loaded, 74 + 4);

    Customization stray;
    // The code leads out of its own folder to an existing card back; as a background it must give
    // nothing.
    stray.set_code("../CardBacks/cardback_0");
    EXPECT_FALSE(Await(themes.Load(ThemeType::Background, stray)));
}

TEST_F(Themes, NineTilesScrollThroughTheGalleryAndAFreePickLasts) {
    Open();
    OpenGallery();
    Screenshot("themes-backgrounds");
    EXPECT_TRUE(IsShown("background_0/selection") && IsShown("background_4/lock") && IsShown("background_4/animated"));
    Pick("background_37");
    EXPECT_FALSE(IsShown("background_29") || IsShown("unlock"));
    // Twenty drags are more than enough to reach the top again, where tiles 0 to 8 are there and
    // the tenth item is not.
    for (int drag = 0; drag < 20; ++drag)
        ScrollGallery(0.1, 0.9);
    EXPECT_TRUE(IsShown("background_0") && IsShown("background_8"));
    EXPECT_FALSE(IsShown("background_9") || IsShown("background_0/selection"));

    Tap("themeTab2");
    Pick("cardface_5");
    Screenshot("themes-faces");
    CloseGallery();
    Screenshot("themes-on-table");
    Close();

    Open();
    EXPECT_EQ(InUse(ThemeType::Background), "background_37");
    EXPECT_EQ(InUse(ThemeType::CardFace), "cardface_5");
}

TEST_F(Themes, APremiumPickNeedsItsVideoAndLapsesAfterAWeek) {
    Open();
    // A win brings up the promotion, which is closed here so that it does not come up over the
    // later steps.
    WinAndDealAgain();
    Tap("promotion/close");
    Step(300ms);

    OpenGallery();
    Pick("background_4");
    Tap("themeTab1");
    Pick("cardback_7");
    Screenshot("themes-locked");
    // A locked pick is selected in the gallery, but the table keeps the old card back until the
    // video has been watched.
    EXPECT_EQ(InUse(ThemeType::CardBack), "cardback_0");
    Tap("unlock");
    WatchVideo();
    EXPECT_EQ(InUse(ThemeType::CardBack), "cardback_7");
    EXPECT_FALSE(IsShown("unlock") || IsShown("cardback_7/lock"));
    Tap("themeTab0");
    // One video unlocks every locked pick of the selection: the background chosen on the other tab
    // has lost its lock as well.
    EXPECT_TRUE(IsShown("background_4") && !IsShown("background_4/lock"));
    // The week runs from the day of the unlock: 15 March and seven days give 22 March.
    EXPECT_THAT(Stored(), HasSubstr(R"({"Theme":{"Code":"cardback_7","StartTime":null,"EndTime":null,"IsFree":false},)"
                                    R"("ExpiredDate":"2027-03-22T12:00:)"));
    CloseGallery();

    // Eight days take the clock past the week. The next win then makes the game look for lapsed
    // themes and put the first item of each kind back.
    PassDays(8);
    WinAndDealAgain();
    Screenshot("themes-expired");
    EXPECT_EQ(InUse(ThemeType::Background), "background_0");
    EXPECT_EQ(InUse(ThemeType::CardBack), "cardback_0");
    Tap("expiredTheme/close");
    Step(300ms);
    // The notice of a lapsed theme comes once; another check must not bring it back, nor may the
    // next launch.
    Get<IMainScreen>().CheckPromotion();
    Step(1s);
    EXPECT_FALSE(IsShown("expiredTheme"));
    Close();

    Open();
    EXPECT_EQ(InUse(ThemeType::Background), "background_0");
    EXPECT_EQ(InUse(ThemeType::CardBack), "cardback_0");
    EXPECT_THAT(Stored(), Not(HasSubstr("cardback_7")));
    Get<IMainScreen>().CheckPromotion();
    Step(1s);
    EXPECT_FALSE(IsShown("expiredTheme"));
}

TEST_F(Themes, AVideoForALapsedPickThatIsStillInUseGivesItAnotherWeek) {
    Open();
    OpenGallery();
    Tap("themeTab1");
    Pick("cardback_7");
    Tap("unlock");
    WatchVideo();
    CloseGallery();

    // No win follows the eight days, so the card back has lapsed on 22 March but is still in use
    // when the second video is watched.
    PassDays(8);
    OpenGallery();
    Tap("themeTab0");
    Pick("background_4");
    Tap("unlock");
    WatchVideo();
    EXPECT_EQ(InUse(ThemeType::CardBack), "cardback_7");
    // The new week counts from the second video on 23 March, not from the old end on 22 March, and
    // so ends on 30 March.
    EXPECT_THAT(Stored(), HasSubstr(R"({"Theme":{"Code":"cardback_7","StartTime":null,"EndTime":null,"IsFree":false},)"
                                    R"("ExpiredDate":"2027-03-30T12:)"));
}

TEST_F(Themes, APromotionIsOfferedOnceAndItsItemsOutlastAnOutage) {
    Open();
    WinAndDealAgain();
    Screenshot("themes-promotion");
    EXPECT_TRUE(IsShown("promotion/preview0/new") && !IsShown("promotion/preview2/new"));
    Tap("promotion/first");
    WatchVideo();
    const std::string promoted = InUse(ThemeType::Background);
    // Either background may be the one on offer, so the test remembers which it got for the
    // comparison after the outage.
    EXPECT_THAT(promoted, testing::AnyOf("background_harvest", "background_blossom"));
    Close();

    Server.Stop();
    Open();
    // Without the server the promoted item is not available and the first background stands in for
    // it.
    EXPECT_EQ(InUse(ThemeType::Background), "background_0");
    // Neither the check for lapsed themes nor a new pick during the outage may drop the promoted
    // background from the store.
    Await(Get<ThemesController>().CheckExpiredThemes());
    OpenGallery();
    Tap("themeTab2");
    Pick("cardface_1");
    Close();

    Server.Restart();
    Open();
    EXPECT_EQ(InUse(ThemeType::Background), promoted);
    EXPECT_TRUE(Get<ThemesController>().GetCurrentCustomizationPromotion()->is_promo_popup_watched());
}

TEST_F(Themes, AHolidayGiftNeedsNoVideoAndNeverLapses) {
    // The unlocked items are stored under "Theme", the ones in use under other names, so this text
    // finds an unlock and not the mere use of the gift.
    const std::string giftEntry = R"("Theme":{"Code":"cardback_winter")";
    // The date is set before the first launch, so that the game and the server start within the
    // holidays.
    Clock::Instance().SetDate({QDate(2027, 12, 28), QTime(9, 0), Qt::UTC});
    Open();
    WinAndDealAgain();
    Screenshot("themes-holiday");
    Tap("promotion/first");
    // No video is watched between the tap and the check: the gift is in use at once.
    Step(300ms);
    EXPECT_EQ(InUse(ThemeType::CardBack), "cardback_winter");
    EXPECT_THAT(Stored(), Not(HasSubstr(giftEntry)));

    // Unlocking the other picks leaves the gift as it is.
    OpenGallery();
    Pick("background_4");
    Tap("unlock");
    WatchVideo();
    EXPECT_EQ(InUse(ThemeType::Background), "background_4");
    EXPECT_THAT(Stored(), Not(HasSubstr(giftEntry)));
    CloseGallery();

    // A gift with a week's unlock, as earlier versions stored it, stays in use once the week is up.
    auto store = ThemeDataWrapper::FromJson(Stored());
    const auto gift = Get<ThemesController>().GetCustomizationById(ThemeType::CardBack, "cardback_winter");
    // The entry ran out a day ago, so an ordinary item would lapse at the next check.
    store.UnlockedThemeItems.push_back({gift.value(), Clock::Instance().LocalNow().addDays(-1)});
    // Written between the two runs, so that the closing game cannot overwrite the prepared store.
    BeforeLaunch = [stored = store.ToJson()] { Preferences::Instance().SetString("UnlockedThemes", stored); };
    Close();
    Open();
    Await(Get<ThemesController>().CheckExpiredThemes());
    // The check drops the old entry from the store, but neither reports the gift as lapsed nor
    // takes it out of use.
    EXPECT_FALSE(Get<ThemesController>().Expired()[ThemeType::CardBack]);
    EXPECT_EQ(InUse(ThemeType::CardBack), "cardback_winter");
    EXPECT_THAT(Stored(), Not(HasSubstr(giftEntry)));
}

TEST_F(Themes, TheStoreKeepsItsFormAndADamagedOneStartsAfresh) {
    const std::string item = R"({"Code":"a","StartTime":{"Seconds":5,"Nanos":6},"EndTime":null,"IsFree":false})";
    const auto storeUntil = [&](const char* date) {
        // The item stands in all four places, and the doubled braces are format's way of writing
        // single ones.
        return fmt::format(
            R"({{"UnlockedThemeItems":[{{"Theme":{0},"ExpiredDate":"{1}"}}],"CurrentThemeBackground":{0},)"
            R"("CurrentThemeCardBack":{0},"CurrentThemeCardFace":{0}}})",
            item, date);
    };
    // A zone with a half hour shows that minutes are converted too: 10:00 at +00:00 becomes 06:30
    // at -03:30.
    Clock::Instance().SetTimeZone(QTimeZone(-(3 * 3600 + 1800)));
    // The far end of the calendar stays as it is, without a zone. A time without an offset is
    // taken as local and gains one, and trailing zeros of the fraction are dropped, so .1200000
    // becomes .12.
    const std::pair<const char*, const char*> cases[] = {
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
        {"2027-01-02T10:00:00.1200000+00:00", "2027-01-02T06:30:00.12-03:30"},
        {"2027-01-02T10:00:10", "2027-01-02T10:00:10-03:30"},
    };
    for (const auto& [read, written] : cases)
        EXPECT_EQ(ThemeDataWrapper::FromJson(storeUntil(read)).ToJson(), storeUntil(written));

    // "soon" is no date, which makes the whole store unreadable.
    Preferences::Instance().SetString("UnlockedThemes", storeUntil("soon"));
    Open();
    // The fresh store has 49 entries, not the single one of the damaged text.
    EXPECT_EQ(ThemeDataWrapper::FromJson(Stored()).UnlockedThemeItems.size(), 26u + 17 + 6);
}

} // namespace
} // namespace tavrin::cindra
