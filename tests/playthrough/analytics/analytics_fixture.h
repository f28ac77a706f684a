#pragma once

#include "game/core/table/driver/table_driver.h"
#include "playthrough/support/playthrough.h"

#include <source_location>

namespace tavrin::cindra {

/// Plays the game and reads along in the journals of the analytics and attribution services.
class Reporting : public test::Playthrough {
protected:
    using Json = nlohmann::ordered_json;
    using Texts = std::vector<std::string>;

    Reporting();

    /// Every deal is the reversed one, and the privacy notice has been accepted.
    void BeReturningPlayer();

    test::TableDriver Player();
    void OpenTable();
    void Open(std::string_view button, std::string_view screen);
    /// Waits until the button can be pressed, and afterwards for what it opens or closes.
    void Press(std::string_view button);
    void WatchAd();

    /// The events since the last call, each as its name and own parameters: "game_resume deck_restart_count=0 ...".
    /// Fails the test for one that does not end in the common parameters. Banners come and go on a timer of their
    /// own, so their events are left out, as is revenue.
    Texts NewEvents();

    /// A "*" stands for any text.
    void ExpectEvents(const Texts& expected, std::source_location where = std::source_location::current());

    /// The parameters of each event of that name.
    std::vector<Json> Sent(std::string_view event);

    /// The tokens of the marketing events so far.
    Texts Tokens();

private:
    std::size_t m_EntriesRead = 0;
};

} // namespace tavrin::cindra
