#pragma once
// A web form that signs itself: Sign() appends "signv", computed over the
// fields kept in `_data` (sorted by name) with the shared salt. The salt is a
// setting; it is never sent, shown or logged.
#include "online/WWWForm.h"

#include <map>
#include <string>

class EncryptWWWForm : public WWWForm {
public:
    void EncryptAddField(const std::string& name, int32_t value);
    void EncryptAddField(const std::string& name, const std::string& value);
    // Appends "signv" to the form (not to `_data`); a second call changes nothing.
    void Sign();
    bool IsSigned() const { return signed_; }

    static std::string GetMD5Hash(const std::string& text);

    // The salt shared with the server: the one set for the current engine's run, else
    // the configured one (a development value when none is configured). With no engine
    // current the configured one signs and setting one keeps nothing.
    static void SetSalt(const std::string& salt);

private:
    std::map<std::string, std::string> _data;
    bool signed_ = false;
};
