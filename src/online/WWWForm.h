#pragma once
// A plain web form: fields in the order they were added, posted URL-encoded.
#include "protocol/FormField.h"

#include <cstdint>
#include <string>

class WWWForm {
public:
    virtual ~WWWForm() = default;

    void AddField(const std::string& name, const std::string& value);
    // Integers travel as decimal text.
    void AddField(const std::string& name, int32_t value);

    const protocol::FormFields& Fields() const { return fields_; }
    bool HasField(const std::string& name) const;
    // application/x-www-form-urlencoded, fields in order, values as UTF-8.
    std::string Body() const;

protected:
    protocol::FormFields fields_;
};
