/*
 * Runs a GameService in process, turning a test's form fields into an encoded body and the reply
 * into parsed JSON. Both constructors open the service and leave the result in ok, so a test
 * checks ok before its first request. Call goes through Body and then Raw, and Raw leaves the
 * reply's status in lastStatus.
 */
#pragma once
// Drives a GameService the way the game's client does: signed forms, JSON replies.
#include "protocol/FormBody.h"
#include "protocol/FormSigner.h"
#include "server/GameService.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>

struct ServerTestClient {
    static constexpr const char* kSalt = "testsaltabcd";

    // The default constructor hands this clock to the service, so storing a new value moves the
    // service's time.
    std::shared_ptr<std::atomic<int64_t>> now = std::make_shared<std::atomic<int64_t>>(1700000000000);
    std::unique_ptr<GameService> service;
    int lastStatus = 0;

    static ServerConfig Config(std::shared_ptr<std::atomic<int64_t>> clock) {
        ServerConfig c;
        c.salt = kSalt;
        c.definition = "Zz9-Definitn!";
        c.nowMs = [clock] { return clock->load(); };
        c.sessionLifetimeMs = 60 * 60 * 1000;
        return c;
    }

    explicit ServerTestClient(ServerConfig c) { Open(std::move(c)); }
    ServerTestClient() { Open(Config(now)); }
    void Open(ServerConfig c) {
        service = std::make_unique<GameService>(std::move(c));
        std::string error;
        ok = service->Open(error);
    }
    bool ok = false;

    static std::string Body(protocol::FormFields fields, bool sign = true) {
        // The signature covers the fields as they stand before signv is added.
        if (sign) fields.push_back({"signv", protocol::FormSigner::Sign(fields, kSalt)});
        return protocol::FormBody::Encode(fields);
    }

    nlohmann::json Raw(const std::string& action, const std::string& body) {
        const ServerReply r = service->Handle(action, body);
        lastStatus = r.status;
        // A body that is not JSON gives a discarded value instead of an exception.
        return nlohmann::json::parse(r.body, nullptr, false);
    }
    nlohmann::json Call(const std::string& action, protocol::FormFields fields, bool sign = true) {
        return Raw(action, Body(std::move(fields), sign));
    }

    // Logs in a guest with the given device id; returns the session id.
    std::string Login(const std::string& uid = "device-1") {
        auto r = Call("tryLogin", {{"channel", "0"}, {"platformUid", uid}, {"platformType", "0"}, {"os", "1"}});
        return r.value("sessionId", "");
    }
};
