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

thread_local const std::atomic<bool>* cancelFlag = nullptr;

int progress(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* f = static_cast<const std::atomic<bool>*>(flag);
    return f && f->load() ? 1 : 0;
}

struct Sink {
    std::string* body;
    size_t maxBytes;  // 0: no bound
};

size_t collect(char* data, size_t size, size_t count, void* out) {
    auto* sink = static_cast<Sink*>(out);
    if (sink->maxBytes && sink->body->size() + size * count > sink->maxBytes) return 0;  // ends the transfer
    sink->body->append(data, size * count);
    return size * count;
}

HttpReply perform(const std::string& url, const std::string* postBody, const std::vector<std::string>& headers,
                  size_t maxBytes = 0) {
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
    Sink sink{&reply.body, maxBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (maxBytes) curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    if (cancelFlag) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancelFlag));
    }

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

HttpReply HttpClient::get(const std::string& url, size_t maxBytes) { return perform(url, nullptr, {}, maxBytes); }

HttpReply HttpClient::post(const std::string& url, const std::string& body, const std::vector<std::string>& headers) {
    return perform(url, &body, headers);
}

void HttpClient::setCancelFlag(const std::atomic<bool>* flag) { cancelFlag = flag; }

void HttpClient::setTimeouts(long connectMs, long totalMs) {
    connectTimeoutMs = connectMs;
    totalTimeoutMs = totalMs;
}

}  // namespace hv
