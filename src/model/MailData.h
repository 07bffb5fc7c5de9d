#pragma once
// One mail of the server's mail list.
#include "engine/core/Containers.h"
#include "engine/core/DateTime.h"
#include "model/Reward.h"

#include <cstdint>
#include <memory>
#include <string>

struct MailData {
    int32_t mailId = 0;
    engine::Dict<int32_t, engine::Text> title = engine::Dict<int32_t, engine::Text>::Empty();
    engine::Dict<int32_t, engine::Text> contetnt = engine::Dict<int32_t, engine::Text>::Empty();
    engine::Text charId;
    engine::Text minVersion;
    int32_t status = 0;
    bool hasRead = false;
    engine::DateTime timeCreated;
    engine::DateTime timeEnd;
    engine::List<std::shared_ptr<Reward>> attachments = engine::List<std::shared_ptr<Reward>>::Empty();

    std::string Title() const;
    std::string Content() const;
    // Unread first, then the newest first; negative when a comes first.
    static int Compare(const MailData& a, const MailData& b);

    // A text that is a JSON object gives one entry per language, any other text one entry under key 0.
    static engine::Dict<int32_t, engine::Text> ParseTexts(const std::string& text);
    // "diamond:5,coin:100": pieces with an unknown name or a count below 1 are skipped.
    static engine::List<std::shared_ptr<Reward>> ParseAttachments(const std::string& text);
};
