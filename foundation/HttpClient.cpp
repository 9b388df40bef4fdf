#include "foundation/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "foundation/JavaText.h"
#include "foundation/ProxySettings.h"

namespace hv {

namespace {

std::atomic<long> connectTimeoutMs{15000};
std::atomic<long> totalTimeoutMs{60000};

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

HttpReply perform(const std::string& url, const std::string* postBody, const std::vector<std::string>& headers) {
    initCurlOnce();
    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = "HTTP client could not be initialised";
        return reply;
    }
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs.load());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutMs.load());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");

    SavedProxy proxy = ProxySettings::readSaved();
    std::string proxyAddress;
    if (proxy.present) {
        // An empty ip means a direct connection, whatever the environment says.
        proxyAddress = proxy.ip.empty() ? "" : proxy.ip + (proxy.port.empty() ? "" : ":" + proxy.port);
        curl_easy_setopt(curl, CURLOPT_PROXY, proxyAddress.c_str());
    }

    curl_slist* headerList = nullptr;
    for (const auto& h : headers) headerList = curl_slist_append(headerList, h.c_str());
    if (headerList) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    if (postBody) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
    }

    CURLcode rc = curl_easy_perform(curl);
    if (rc == CURLE_OK) {
        reply.transferred = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
        if (!reply.ok()) reply.error = "HTTP " + std::to_string(reply.status);
    } else {
        reply.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(rc));
        reply.body.clear();
    }
    curl_slist_free_all(headerList);
    curl_easy_cleanup(curl);
    return reply;
}

}  // namespace

HttpReply HttpClient::get(const std::string& url) { return perform(url, nullptr, {}); }

HttpReply HttpClient::post(const std::string& url, const std::string& body, const std::vector<std::string>& headers) {
    return perform(url, &body, headers);
}

void HttpClient::setTimeouts(long connectMs, long totalMs) {
    connectTimeoutMs = connectMs;
    totalTimeoutMs = totalMs;
}

}  // namespace hv
