/*
 * Sends an exchange through the client and marks it done once the client's task has ended.
 */
#include "platform/networking/http/http_request.h"

#include "platform/networking/http/i_http_client.h"

namespace tavrin::pelk {

Task<> detail::Send(IHttpClient& client, std::shared_ptr<HttpExchange> exchange) {
    co_await client.SendRequestAsync(exchange);
    exchange->IsDone = true;
}

} // namespace tavrin::pelk
