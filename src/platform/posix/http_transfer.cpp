/*
 * Downloads one URL into memory without blocking the caller. The constructor sets up the request,
 * and each Poll moves it along and gives nothing until the transfer has ended. The first result is
 * final and takes the bytes with it, so polling should stop there.
 */
#include "platform/posix/http_transfer.h"

#include <curl/curl.h>

namespace Platform {
namespace {

constexpr std::size_t kLargestDownload = 32 << 20;
constexpr long kTimeoutSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr char kProtocols[] = "http,https";

/// Taking fewer bytes than were offered ends the transfer with an error.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* target) {
    auto& bytes = *static_cast<std::string*>(target);
    if (bytes.size() + count > kLargestDownload) return 0;
    bytes.append(data, count);
    return count;
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url) : request_(curl_easy_init()), multi_(curl_multi_init()) {
    // libcurl copies the string, so url need not outlive the constructor.
    curl_easy_setopt(request_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request_, CURLOPT_MAXREDIRS, kMostRedirects);
    // Turns a status of 400 or above into an error, so that an error page does not come back as
    // the download.
    curl_easy_setopt(request_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request_, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(request_, CURLOPT_WRITEFUNCTION, &Receive);
    // The transfer keeps this address, so the object must stay where it is while it runs.
    curl_easy_setopt(request_, CURLOPT_WRITEDATA, &bytes_);
    curl_multi_add_handle(multi_, request_);
}

HttpTransfer::~HttpTransfer() {
    // The request has to leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi_, request_);
    curl_easy_cleanup(request_);
    curl_multi_cleanup(multi_);
}

std::optional<Engine::DownloadResult> HttpTransfer::Poll() {
    using Result = Engine::DownloadResult;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(multi_, &count)) return Result{.error = curl_multi_strerror(code)};
    if (count > 0) return std::nullopt;

    const CURLMsg* message = curl_multi_info_read(multi_, &count);
    const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
    if (code != CURLE_OK) return Result{.error = curl_easy_strerror(code)};
    return Result{.bytes = std::move(bytes_)};
}

}  // namespace Platform
