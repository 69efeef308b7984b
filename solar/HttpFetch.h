#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

/// What one HTTP(S) GET came to: the body, or a message for the user.
struct HttpFetchResult {
    std::string body;
    std::string error; ///< empty on success, e.g. "127.0.0.1:8765 answered HTTP 500"
    bool cancelled = false;
    bool unreachable =
        false; ///< no connection, or no answer in time: the network or server is down
    bool Ok() const { return error.empty(); }
};

/// Fetches every address of `urls` at once (http or https only, at most 3 redirects
/// each) with libcurl, all within one limit of `timeLimitMs` milliseconds: a body of
/// at most `maxBytes`, certificates checked. A status other than 2xx, a body cut short,
/// a larger body, no answer in time or no network are errors with a message that says
/// which, naming the server as UrlForDisplay shows it (never its user name or password).
/// `cancel`, when given and set from another thread, stops every transfer within a
/// tenth of a second. One result per address, in their order. Safe from any thread.
std::vector<HttpFetchResult> FetchHttpAll(const std::vector<std::string>& urls, long maxBytes,
                                          long timeLimitMs,
                                          const std::atomic<bool>* cancel = nullptr);

/// FetchHttpAll of one address, with a limit in whole seconds.
HttpFetchResult FetchHttp(const std::string& url, long maxBytes, long timeoutSeconds,
                          const std::atomic<bool>* cancel = nullptr);

/// An address as it may be shown: without the user name and password of
/// "scheme://user:password@host/..." and with every control character shown as "?".
std::string UrlForDisplay(std::string_view url);

/// The server part ("host" or "host:port") of an address as UrlForDisplay shows it.
std::string HostForDisplay(std::string_view url);
