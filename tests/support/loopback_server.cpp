/*
 * Runs an httplib server on a thread of its own, keeps a copy of each request it takes and answers
 * with the handler set for the path. GET and POST both end in Impl::Answer, which records the
 * request and picks the handler under the mutex, then runs the handler with the mutex released.
 * The test's thread and the server's threads share the handlers and the requests, so both are
 * reached under that mutex.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <future>
#include <thread>

namespace tavrin::test {
namespace {

std::string LowerCase(std::string text) {
    // The unsigned char parameter matters, since tolower is undefined for the negative values that
    // a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::string ReceivedRequest::Header(std::string name) const {
    const auto found = Headers.find(LowerCase(std::move(name)));
    return found == Headers.end() ? "" : found->second;
}

struct LoopbackServer::Impl {
    // Returns a copy of the handler, so that it runs after the lock is gone and one that hangs
    // holds up neither On nor Requests. The at() relies on the "*" entry, which the constructor
    // sets before the server listens.
    Handler Record(const ReceivedRequest& request) {
        const std::scoped_lock lock(Mutex);
        Requests.push_back(request);
        return Handlers.at(Handlers.contains(request.Path) ? request.Path : "*");
    }

    void Answer(const httplib::Request& request, std::string body, httplib::Response& response) {
        ReceivedRequest received{request.method, request.path, request.target, {}, std::move(body)};
        for (const auto& [name, value] : request.headers)
            received.Headers[LowerCase(name)] = value;

        const Reply reply = Record(received)(received);
        response.status = reply.Status;
        response.body = reply.Body;
        response.headers.insert(reply.Headers.begin(), reply.Headers.end());
    }

    httplib::Server Server;
    int Port = 0;
    std::thread Thread;
    std::promise<void> Stopping;
    std::shared_future<void> Stopped = Stopping.get_future();

    std::mutex Mutex;
    std::map<std::string, Handler> Handlers;
    std::vector<ReceivedRequest> Requests;
};

LoopbackServer::LoopbackServer() : m_Impl(std::make_unique<Impl>()) {
    On("*", 404);
    auto& server = m_Impl->Server;
    server.Get(".*", [this](const auto& request, auto& response) { m_Impl->Answer(request, {}, response); });
    server.Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            // The library would take a multipart body apart; hiding the type from it keeps the bytes as they were sent.
            auto& headers = const_cast<httplib::Headers&>(request.headers);
            // Without such a header the extracted node is empty, and inserting it later does
            // nothing.
            auto contentType = headers.extract("Content-Type");
            std::string body;
            read([&body](const char* data, std::size_t size) { return body.append(data, size), true; });
            headers.insert(std::move(contentType));
            m_Impl->Answer(request, std::move(body), response);
        });
    server.set_keep_alive_max_count(1); // An idle connection would hold up the destructor.
    m_Impl->Port = server.bind_to_any_port("127.0.0.1");
    m_Impl->Thread = std::thread([&server] { server.listen_after_bind(); });
    // Waits until the server runs, so that the destructor's stop() finds something to stop before
    // it joins the thread.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Frees the handlers set by Hang before anything else; otherwise their threads would wait for
    // ever, and the join below with them.
    m_Impl->Stopping.set_value();
    m_Impl->Server.stop();
    m_Impl->Thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_Impl->Port) + path;
}

void LoopbackServer::On(const std::string& path, Handler handler) {
    const std::scoped_lock lock(m_Impl->Mutex);
    m_Impl->Handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, int status, std::string body) {
    On(path, [reply = Reply{status, std::move(body)}](const ReceivedRequest&) { return reply; });
}

void LoopbackServer::Hang(const std::string& path) {
    // The handler holds its own copy of the shared future, so any number of hung requests can wait
    // on it. The 503 is returned when the server is being destroyed.
    On(path, [stopped = m_Impl->Stopped](const ReceivedRequest&) {
        stopped.wait();
        return Reply{503};
    });
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_Impl->Mutex);
    return m_Impl->Requests;
}

std::vector<ReceivedRequest> LoopbackServer::Requests(const std::string& path) const {
    auto requests = Requests();
    std::erase_if(requests, [&](const ReceivedRequest& request) { return request.Path != path; });
    return requests;
}

} // namespace tavrin::test
