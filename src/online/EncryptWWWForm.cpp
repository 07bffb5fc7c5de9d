/*
 * Builds a form whose fields are held twice: in the base form and in `_data`, from which Sign
 * computes the signature. Add every field first, then sign; later fields are refused, since the
 * signature would not cover them.
 */
#include "online/EncryptWWWForm.h"

#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "protocol/FormSigner.h"

namespace {
// The signing service's state: the run's salt, once set.
struct SigningSalt {
    std::string salt;
    bool set = false;
};

std::string Salt() {
    // The flag decides, not the text, so a salt set for the run wins over the configured one.
    if (const SigningSalt* s = engine::Engine::CurrentFound<SigningSalt>(); s && s->set) return s->salt;
    return engine::Config::Current().Get(engine::Config::SignatureSalt, protocol::kDevelopmentSalt);
}
}  // namespace

void EncryptWWWForm::SetSalt(const std::string& salt) {
    if (SigningSalt* s = engine::Engine::CurrentOwned<SigningSalt>()) {
        s->salt = salt;
        s->set = true;
    }
}

void EncryptWWWForm::EncryptAddField(const std::string& name, int32_t value) {
    EncryptAddField(name, std::to_string(value));
}

void EncryptWWWForm::EncryptAddField(const std::string& name, const std::string& value) {
    // Names are unique in a form; a second one would be sent but not signed.
    if (_data.count(name) || name == protocol::kSignatureField || signed_) {
        // Logs the name only, keeping the refused value out of the log.
        engine::Log::Warning("EncryptWWWForm: field refused: {}", name);
        return;
    }
    _data.emplace(name, value);
    AddField(name, value);
}

void EncryptWWWForm::Sign() {
    if (signed_) return;
    protocol::FormFields fields;
    fields.reserve(_data.size());
    // The map yields names sorted, so adding b before a still signs a, then b.
    for (const auto& [name, value] : _data) fields.push_back({name, value});
    // Uses AddField directly because EncryptAddField refuses the signature's name.
    AddField(protocol::kSignatureField, protocol::FormSigner::Sign(fields, Salt()));
    signed_ = true;
}

std::string EncryptWWWForm::GetMD5Hash(const std::string& text) {
    return protocol::FormSigner::GetMD5Hash(protocol::FormSigner::AsciiText(text));
}
