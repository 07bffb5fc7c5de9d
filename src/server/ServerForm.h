#pragma once
// The fields of one request's form, with strict readers for the actions.
#include "protocol/FormField.h"

#include <cstdint>
#include <string>
#include <string_view>

class ServerForm {
public:
    explicit ServerForm(protocol::FormFields fields) : fields_(std::move(fields)) {}

    const protocol::FormFields& Fields() const { return fields_; }
    // Null when the form has no such field.
    const std::string* Get(std::string_view name) const;
    // The field's text, empty when absent.
    std::string Text(std::string_view name) const;
    // False when absent or not a whole decimal integer.
    bool Int(std::string_view name, int64_t& out) const;

    static bool ParseInt(std::string_view text, int64_t& out);

private:
    protocol::FormFields fields_;
};
