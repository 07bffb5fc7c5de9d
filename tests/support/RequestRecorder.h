#pragma once
// What the game asked of the server during the current test, recorded through the
// sender's watcher: requests per action (whether or not a runner could carry them)
// and the calls of SendGetUnixTime (sent or held back by the throttle). The process
// reset installs a fresh record before each test.
#include "online/HttpSender.h"

#include <cstdint>
#include <map>
#include <string>

class RequestRecorder : public HttpSender::Watcher {
public:
    static int32_t Asked(const std::string& action) {
        const auto it = Record().asked_.find(action);
        return it == Record().asked_.end() ? 0 : it->second;
    }
    static int32_t UnixTimeCalls() { return Record().unixTimeCalls_; }
    // Forgets what was recorded and watches the sender from now on.
    static void Reset() {
        Record().asked_.clear();
        Record().unixTimeCalls_ = 0;
        HttpSender::SetWatcher(&Record());
    }

    void RequestAsked(const std::string& action) override { ++asked_[action]; }
    void UnixTimeCalled() override { ++unixTimeCalls_; }

private:
    static RequestRecorder& Record() {
        static RequestRecorder r;
        return r;
    }
    std::map<std::string, int32_t> asked_;
    int32_t unixTimeCalls_ = 0;
};
