#pragma once

#include <QVariantList>

#include <nlohmann/json.hpp>

namespace tavrin::sdk {

/// The messages of the local help desk, kept in the data folder so that they go when the account is wiped.
class Conversation {
public:
    enum class Author { Player, Support };

    /// Reads the stored messages. A damaged file is reported and gives none.
    Conversation();

    bool IsEmpty() const { return m_Messages.empty(); }
    void Add(Author author, std::string body);

    /// Oldest first, each a map with "body" and "fromPlayer".
    QVariantList ToList() const;

private:
    struct Message {
        std::string Body;
        bool FromPlayer = true;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE(Message, Body, FromPlayer)
    };

    std::vector<Message> m_Messages;
};

} // namespace tavrin::sdk
