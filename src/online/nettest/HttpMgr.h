#pragma once
// The network test harness's JSON-over-HTTP client: a GET or a JSON POST whose
// reply is read into a record. A request without a response is tried again
// 1 s later, at most 3 attempts in all; an error status fails at once.
#include "online/nettest/HttpGetTime.h"
#include "online/nettest/HttpGetTimeRes.h"
#include "online/nettest/HttpLoginData.h"
#include "online/nettest/HttpLoginResData.h"

#include <functional>
#include <string>

class HttpMgr {
public:
    using TextCallback = std::function<void(const std::string&)>;
    template <class TIn>
    using Success = std::function<void(const TIn&)>;

    // It keeps nothing between requests, so its one instance is a constant.
    static const HttpMgr& Instance();

    template <class TIn>
    void Get(const std::string& url, Success<TIn> onSuccess, TextCallback onFailure) const {
        _Get(url, Reader<TIn>(std::move(onSuccess), onFailure), onFailure, 0);
    }
    template <class TIn, class TOut>
    void Post(const std::string& url, const TOut& data, Success<TIn> onSuccess, TextCallback onFailure) const {
        _Post(url, ToJson(data), Reader<TIn>(std::move(onSuccess), onFailure), onFailure, 0);
    }
    // The record's public properties as "?name=value&..." (unescaped), then a GET without a failure handler.
    template <class TIn, class TOut>
    void XGet(const std::string& url, const TOut* data, Success<TIn> onSuccess) const {
        Get<TIn>(data ? url + "?" + Query(*data) : url, std::move(onSuccess), nullptr);
    }

    // The JSON mapping of the records, by their field names.
    static std::string ToJson(const HttpLoginData& d);
    static bool FromJson(const std::string& text, HttpLoginResData& out);
    static bool FromJson(const std::string& text, HttpGetTimeRes& out);
    static std::string Query(const HttpGetTime& d);

    static constexpr int kAttempts = 3;

private:
    template <class TIn>
    static TextCallback Reader(Success<TIn> onSuccess, TextCallback onFailure) {
        return [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const std::string& body) {
            TIn record;
            if (!FromJson(body, record)) {
                if (onFailure) onFailure("the reply is not the expected record");
                return;
            }
            if (onSuccess) onSuccess(record);
        };
    }
    void _Get(const std::string& url, TextCallback onSuccess, TextCallback onFailure, int retryCount) const;
    void _Post(const std::string& url, const std::string& paramString, TextCallback onSuccess, TextCallback onFailure,
               int retryCount) const;
    void Attempt(bool post, const std::string& url, const std::string& body, TextCallback onSuccess,
                 TextCallback onFailure, int retryCount) const;
};
