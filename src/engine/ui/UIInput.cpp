/*
 * Holds the text of an input field and keeps its label in step with it. Typed text goes from
 * Insert to SetValue, which refuses bad UTF-8, filters the whole text through Validate, stores it,
 * refreshes the label and then tells the listeners. Submit tells its own listeners without
 * changing the text. While listeners run, current points to the field that called them.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"

#include <cctype>

namespace engine {
namespace {
// Reads the length from the lead byte alone; a stray continuation byte counts as one.
std::size_t CodePointLength(unsigned char c) { return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1; }
}  // namespace

UIInput::UIInput() {
    ExposeOperation("OnSelect", [this](const Variant& v) {
        // A disabled or inactive field cannot become selected. The label is refreshed because an
        // empty field shows its default text only while unselected.
        selected_ = v.AsBool() && isActiveAndEnabled();
        UpdateLabel();
    });
}

// Filters one code point at a time, judging each against what has been accepted so far. Rejected
// characters do not count towards the limit: with Integer and a limit of 3, "1a234" gives "123".
std::string UIInput::Validate(const std::string& text) const {
    std::string out;
    int32_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        // The length is cut to the bytes left, so a truncated sequence cannot run past the end.
        const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        std::string cp = text.substr(i, n);
        i += n;
        if (characterLimit > 0 && count >= characterLimit) break;
        const char c = cp[0];
        const bool ascii = n == 1;
        bool ok = true;
        switch (validation) {
            case Validation::None: break;
            case Validation::Integer:
                // The minus sign must be the first accepted character, not the first typed: "a-5"
                // gives "-5".
                ok = ascii && (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty()));
                break;
            case Validation::Float:
                ok = ascii &&
                    (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty()) ||
                     (c == '.' && out.find('.') == std::string::npos));
                break;
            case Validation::Alphanumeric: ok = ascii && std::isalnum(static_cast<unsigned char>(c)); break;
            case Validation::Username:
                ok = ascii && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
                if (ok) cp[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                break;
            case Validation::Name:
                // Non-ASCII characters pass unchanged. ASCII letters are capitalised at the start
                // of a word and lowered elsewhere, and leading or repeated blanks are dropped:
                // "jOHN  smith" becomes "John Smith".
                ok = !ascii || std::isalpha(static_cast<unsigned char>(c)) ||
                    (c == ' ' && !out.empty() && out.back() != ' ');
                if (ok && ascii && c != ' ')
                    cp[0] = static_cast<char>((out.empty() || out.back() == ' ')
                                                  ? std::toupper(static_cast<unsigned char>(c))
                                                  : std::tolower(static_cast<unsigned char>(c)));
                break;
        }
        if (!ok) continue;
        out += cp;
        ++count;
    }
    return out;
}

void UIInput::SetValue(const std::string& v) {
    // Bytes that are not UTF-8 would be cut into broken characters: refused whole.
    if (!IsValidUtf8(v)) {
        Log::Warning("UIInput: text that is not UTF-8 is refused");
        return;
    }
    const std::string valid = Validate(v);
    // Unchanged text calls no listener, which also ends the recursion when a listener sets the
    // same value again.
    if (valid == value_) {
        UpdateLabel();
        return;
    }
    value_ = valid;
    UpdateLabel();
    // Saved and restored, so a listener that changes another field gets its own current back
    // afterwards.
    UIInput* previous = current;
    current = this;
    // The actions and the text are copied first, so an action may add actions or call SetValue
    // without disturbing this loop, and each action gets the text of this change.
    const auto actions = onChangeActions;
    const std::string now = value_;
    NamedCall::ExecuteAll(onChange);
    for (auto& a : actions)
        if (a) a(now);
    current = previous;
}

void UIInput::Insert(const std::string& text) {
    if (!IsValidUtf8(text)) {
        Log::Warning("UIInput: text that is not UTF-8 is refused");
        return;
    }
    // The joined text is validated again, since the rules depend on what stands before: "s" after
    // "John " becomes "S" under Name. Typing into a full field leaves the value equal, so no
    // change is reported.
    SetValue(value_ + text);
}

void UIInput::Submit() {
    UIInput* previous = current;
    current = this;
    const auto actions = onSubmitActions;
    const std::string now = value_;
    NamedCall::ExecuteAll(onSubmit);
    for (auto& a : actions)
        if (a) a(now);
    current = previous;
}

void UIInput::UpdateLabel() {
    UILabel* l = label.Get();
    if (!l) return;
    if (value_.empty()) {
        l->SetText(selected_ ? std::string() : defaultText);
        return;
    }
    if (inputType == InputType::Password) {
        std::string stars;
        // Steps by code points, so a character of several bytes shows as one star.
        for (std::size_t i = 0; i < value_.size(); i += CodePointLength(static_cast<unsigned char>(value_[i])))
            stars += '*';
        l->SetText(stars);
    } else {
        l->SetText(value_);
    }
}

void UIInput::ReadProps(const PropertyBag& p) {
    if (p.Has("label")) label = p.Get<UILabel>("label");
    defaultText = p.GetString("defaultText", defaultText);
    characterLimit = p.GetInt("characterLimit", characterLimit);
    validation = static_cast<Validation>(p.GetEnum("validation",
                                                   {"None", "Integer", "Float", "Alphanumeric", "Username", "Name"},
                                                   static_cast<int32_t>(validation)));
    inputType = static_cast<InputType>(
        p.GetEnum("inputType", {"Standard", "AutoCorrect", "Password"}, static_cast<int32_t>(inputType)));
    onChange = p.GetCalls("onChange");
    onSubmit = p.GetCalls("onSubmit");
    // Read last, because Validate needs the validation and limit set above. The value is stored
    // without calling listeners, and the label follows at Start.
    if (const std::string v = p.GetString("value", value_); IsValidUtf8(v)) value_ = Validate(v);
}

}  // namespace engine
