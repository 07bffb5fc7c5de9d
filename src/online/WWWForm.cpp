/*
 * Collects form fields in a list and leaves the encoding to protocol::FormBody when the body is
 * asked for.
 */
#include "online/WWWForm.h"

#include "protocol/FormBody.h"

// Appends without a lookup, so a repeated name yields two fields.
void WWWForm::AddField(const std::string& name, const std::string& value) { fields_.push_back({name, value}); }
void WWWForm::AddField(const std::string& name, int32_t value) { AddField(name, std::to_string(value)); }

bool WWWForm::HasField(const std::string& name) const {
    for (const auto& f : fields_)
        if (f.name == name) return true;
    return false;
}

std::string WWWForm::Body() const { return protocol::FormBody::Encode(fields_); }
