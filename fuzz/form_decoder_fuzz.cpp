// Arbitrary bytes as a form post's body, as the game server reads it: decoded
// into fields and checked against the signature. Beyond not crashing, a body
// that decodes must encode and decode to the same fields, and a form signed
// here must verify while the same form with a changed field must not.
#include "protocol/FormBody.h"
#include "protocol/FormSigner.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
constexpr std::string_view kSalt = "fuzzsaltabcd";

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "form decoder: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    protocol::FormFields fields;
    std::string error;
    if (!protocol::FormBody::Decode(body, fields, &error)) {
        if (!fields.empty()) Broken("a refused body left fields behind");
        return 0;
    }
    // Whatever the body claims, checking its signature must only answer.
    (void)protocol::FormSigner::Verify(fields, kSalt);

    protocol::FormFields again;
    if (!protocol::FormBody::Decode(protocol::FormBody::Encode(fields), again, &error)) Broken("own encoding refused");
    if (again != fields) Broken("encode and decode changed the fields");

    protocol::FormFields signedForm;
    for (const auto& f : fields)
        if (f.name != "signv") signedForm.push_back(f);
    signedForm.push_back({"signv", protocol::FormSigner::Sign(signedForm, kSalt)});
    if (!protocol::FormSigner::Verify(signedForm, kSalt)) Broken("a form signed here does not verify");
    if (signedForm.size() > 1) {
        signedForm.front().value.push_back('x');
        if (protocol::FormSigner::Verify(signedForm, kSalt)) Broken("a changed field still verifies");
    }
    return 0;
}
