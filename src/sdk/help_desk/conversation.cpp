/*
 * Holds the messages in memory and rewrites the whole JSON file after each one added. The
 * constructor loads what was stored before, and later reads use memory alone.
 */
#include "sdk/help_desk/conversation.h"

#include "engine/file_writer.h"
#include "engine/folders.h"
#include "engine/text.h"

#include <QVariantMap>

namespace tavrin::sdk {
namespace {

std::filesystem::path ConversationFile() {
    return Folders::Instance().Data() / "help-desk-conversation.json";
}

} // namespace

Conversation::Conversation() {
    try {
        // The list is assigned only after parsing and conversion succeed, so an error leaves it
        // empty and not half filled.
        if (const auto stored = ReadFile(ConversationFile()))
            m_Messages = nlohmann::json::parse(*stored).get<std::vector<Message>>();
    } catch (const std::exception& error) {
        qCritical("Can't read the help-desk conversation: %s", error.what());
    }
}

void Conversation::Add(Author author, std::string body) {
    m_Messages.push_back({std::move(body), author == Author::Player});
    FileWriter::Instance().Write(ConversationFile(), nlohmann::json(m_Messages).dump(2));
}

QVariantList Conversation::ToList() const {
    QVariantList list;
    for (const Message& message : m_Messages)
        list.append(QVariantMap{{"body", ToQString(message.Body)}, {"fromPlayer", message.FromPlayer}});
    return list;
}

} // namespace tavrin::sdk
