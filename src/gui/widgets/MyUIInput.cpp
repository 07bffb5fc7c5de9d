/*
 * Runs an editable text field on top of a label. Text arrives from typed characters, key events,
 * the clipboard, a touch keyboard or SetValue, passes through validation, and is kept both as code
 * points for editing and as UTF-8 for callers. UpdateLabel then redraws the text and caret, and
 * the change callbacks run. Selection and callback state go through the shared pointers selection
 * and current, which is why the destructor clears them. Init must have read the label before its
 * text is overwritten, so the entry points call it first.
 */
#include "gui/widgets/MyUIInput.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GUIMsgMgr.h"
#include "gui/QuickParamMsg.h"

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

#include <algorithm>

namespace {
bool IsTouchKeyboardPlatform() {
    const auto p = engine::Device::Current().platform;
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsLower(char32_t c) { return c >= U'a' && c <= U'z'; }
}  // namespace

MyUIInput::MyUIInput() {
    ExposeOperation("OnSelect", [this](const engine::Variant& v) { OnSelect(v.AsBool()); });
    ExposeOperation("OnPress", [this](const engine::Variant& v) { OnPress(v.AsBool()); });
    // The message argument is ignored here; the movement is taken from the camera's current delta.
    ExposeOperation("OnDrag", [this](const engine::Variant&) { OnDrag(engine::UICamera::currentDelta); });
    ExposeOperation("Submit", [this](const engine::Variant&) { Submit(); });
}

MyUIInput::~MyUIInput() {
    // Without this the shared pointers would go on naming a destroyed field.
    if (selection == this) selection = nullptr;
    if (current == this) current = nullptr;
}

// Takes the configured settings. A key that is missing from the bag leaves most settings at their
// present value. The initial text goes into mTemplateText only and becomes the value in Start,
// where it is unescaped and validated.
void MyUIInput::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("label")) label = p.Get<engine::UILabel>("label");
    inputType = static_cast<InputType>(
        p.GetEnum("inputType", {"Standard", "AutoCorrect", "Password"}, static_cast<int32_t>(inputType)));
    onReturnKey = static_cast<OnReturnKey>(
        p.GetEnum("onReturnKey", {"Default", "Submit", "NewLine"}, static_cast<int32_t>(onReturnKey)));
    keyboardType = static_cast<KeyboardType>(p.GetEnum("keyboardType",
                                                       {"Default", "ASCIICapable", "NumbersAndPunctuation", "URL",
                                                        "NumberPad", "PhonePad", "NamePhonePad", "EmailAddress"},
                                                       static_cast<int32_t>(keyboardType)));
    hideInput = p.GetBool("hideInput", hideInput);
    validation = static_cast<Validation>(p.GetEnum("validation",
                                                   {"None", "Integer", "Float", "Alphanumeric", "Username", "Name"},
                                                   static_cast<int32_t>(validation)));
    characterLimit = p.GetInt("characterLimit", characterLimit);
    savedAs = p.GetString("savedAs", savedAs);
    if (p.Has("selectOnTab")) selectOnTab = p.GetObject("selectOnTab");
    activeTextColor = p.GetColor("activeTextColor", activeTextColor);
    caretColor = p.GetColor("caretColor", caretColor);
    selectionColor = p.GetColor("selectionColor", selectionColor);
    onSubmit = p.GetCalls("onSubmit");
    onChange = p.GetCalls("onChange");
    onSubmitMsg = p.GetString("onSubmitMsg", onSubmitMsg);
    mTemplateText = p.GetString("value", mTemplateText);
}

void MyUIInput::Init() {
    if (!mDoInit) return;
    // Cleared before the work starts, because UpdateLabel below calls Init again while the flag is
    // set.
    mDoInit = false;
    engine::UILabel* l = label.Get();
    if (!l) return;
    // What the label shows at this moment becomes the placeholder, so this has to happen before
    // the first UpdateLabel replaces it.
    mDefaultText = l->text();
    mDefaultColor = l->color;
    l->supportEncoding = false;
    if (l->alignment == engine::UILabel::Alignment::Justified) {
        l->alignment = engine::UILabel::Alignment::Left;
        engine::Log::Warning("Input fields using labels with justified alignment are not supported at this time");
    }
    mPivot = l->pivot;
    mPosition = l->transform()->localPosition().x;
    UpdateLabel();
}

void MyUIInput::Start() {
    // Key navigation is not part of this engine; the tab target is only cleared.
    selectOnTab = nullptr;
    std::string t = mTemplateText;
    // Turns a typed backslash and n into one line feed, so the four characters a, \, n, b become
    // three. The search resumes just past the inserted feed.
    for (size_t i = t.find("\\n"); i != std::string::npos; i = t.find("\\n", i + 1)) t.replace(i, 2, 1, '\n');
    if (mLoadSavedValue && !savedAs.empty()) {
        engine::Prefs& prefs = engine::Prefs::Current();
        // A stored value wins over the template, and both go through SetValue, so validation and
        // the character limit apply to either.
        SetValue(prefs.HasKey(savedAs) ? prefs.GetString(savedAs) : t);
    } else {
        SetValue(t);
    }
}

std::string MyUIInput::value() {
    Init();
    return mValueUtf8;
}

const std::string& MyUIInput::defaultText() {
    Init();
    return mDefaultText;
}

void MyUIInput::SetDefaultText(const std::string& t) {
    Init();
    mDefaultText = t;
    UpdateLabel();
}

// Replaces the whole text after validation. False means the input was not valid UTF-8 and nothing
// changed; text that validates to the present value returns true without a redraw or a change
// callback.
bool MyUIInput::SetValue(const std::string& v) {
    Init();
    std::u32string decoded;
    if (!engine::Utf8Decode(v, decoded)) {
        engine::Log::Warning("MyUIInput: text that is not UTF-8 is refused");
        return false;
    }
    mDrawStart = 0;
    std::u32string next = Validate(decoded);
    // The open keyboard has to show the validated text too. With Integer validation, "12a" is
    // written back as "12"; the next keyboard update sees a different text, sets it once more and
    // finds nothing to change.
    if (selected() && mKeyboard && mKeyboard->active) {
        const std::string k = engine::Utf8Encode(next);
        if (mKeyboard->text != k) mKeyboard->text = k;
    }
    if (next == mValue) return true;
    SetValueInternal(std::move(next), true);
    return true;
}

// Stores text that has already been validated and keeps the UTF-8 copy in step with it. Outside
// selection the value is saved at once; during selection the caret moves to the end instead, and
// saving waits for Submit.
void MyUIInput::SetValueInternal(std::u32string v, bool notify) {
    mValue = std::move(v);
    mValueUtf8 = engine::Utf8Encode(mValue);
    mLoadSavedValue = false;
    if (!selected()) {
        SaveValue();
    } else {
        mSelectionStart = mSelectionEnd = length();
    }
    UpdateLabel();
    if (notify) ExecuteOnChange();
}

// Goes through the toolkit's selected object, whose change may itself call OnSelect. Checking
// selection again afterwards makes sure OnSelect runs when that did not happen, and does not run
// twice when it did.
void MyUIInput::SetSelected(bool v) {
    if (v) {
        if (selection == this) return;
        engine::UICamera::SetSelectedObject(gameObject());
        if (selection != this) OnSelect(true);  // when the toolkit had it selected already
    } else if (selection == this) {
        if (engine::UICamera::selectedObject() == gameObject()) engine::UICamera::SetSelectedObject(nullptr);
        if (selection == this) OnSelect(false);
    }
}

// Reports the end of the text when the field is not selected or when a touch keyboard with its own
// input box does the editing, since the caret is not ours to place then.
int32_t MyUIInput::cursorPosition() const {
    return selected() && !(mKeyboard && !inputShouldBeHidden()) ? mSelectionEnd : static_cast<int32_t>(mValue.size());
}
void MyUIInput::SetCursorPosition(int32_t v) {
    // The same states that make the getter report the text end also make this setter do nothing.
    if (!selected() || (mKeyboard && !inputShouldBeHidden())) return;
    mSelectionEnd = std::clamp(v, 0, length());
    UpdateLabel();
}
int32_t MyUIInput::selectionStart() const {
    // Together with cursorPosition this reports the whole text as selected while the keyboard's
    // own box is in use.
    if (selected() && mKeyboard && !inputShouldBeHidden()) return 0;
    return selected() ? mSelectionStart : static_cast<int32_t>(mValue.size());
}
void MyUIInput::SetSelectionStart(int32_t v) {
    if (!selected() || (mKeyboard && !inputShouldBeHidden())) return;
    mSelectionStart = std::clamp(v, 0, length());
    UpdateLabel();
}
int32_t MyUIInput::selectionEnd() const { return cursorPosition(); }
void MyUIInput::SetSelectionEnd(int32_t v) { SetCursorPosition(v); }

// Hiding the keyboard's own box needs a label limited to one line and a field that is not a
// password. The answer also decides which editing path UpdateKeyboard takes and whether our caret
// is drawn.
bool MyUIInput::inputShouldBeHidden() const {
    const engine::UILabel* l = label.Get();
    return hideInput && l && l->maxLineCount == 1 && inputType != InputType::Password;
}

// Decides on one character that would go in at pos, where text holds what has been accepted so
// far. The result may be a different character, as with changed case, and 0 means it is dropped. A
// custom onValidate replaces the built-in rules entirely, even when the component is disabled.
char32_t MyUIInput::Validate(const std::u32string& text, int32_t pos, char32_t ch) const {
    if (onValidate) return onValidate(text, pos, ch);
    if (validation == Validation::None || !enabled()) return ch;
    switch (validation) {
        case Validation::None: return ch;
        case Validation::Integer:
            if (IsDigit(ch)) return ch;
            // A minus is taken only as the first character: "-5" passes whole, while "5-" keeps
            // just the 5.
            if (ch == U'-' && pos == 0 && text.find(U'-') == std::u32string::npos) return ch;
            return 0;
        case Validation::Float:
            if (IsDigit(ch)) return ch;
            if (ch == U'-' && pos == 0 && text.find(U'-') == std::u32string::npos) return ch;
            // One decimal point is allowed, so "1.2.3" becomes "1.23".
            if (ch == U'.' && text.find(U'.') == std::u32string::npos) return ch;
            return 0;
        case Validation::Alphanumeric: return IsDigit(ch) || IsUpper(ch) || IsLower(ch) ? ch : 0;
        case Validation::Username:
            if (IsUpper(ch)) return ch - U'A' + U'a';
            return IsDigit(ch) || IsLower(ch) ? ch : 0;
        case Validation::Name: {
            const int32_t len = static_cast<int32_t>(text.size());
            // Both callers in this code pass the length of text as pos, so prev is the last
            // accepted character. For empty text it counts as a space, which capitalizes the first
            // letter and refuses a leading space.
            const char32_t prev =
                len > 0 ? text[static_cast<size_t>(std::clamp(std::min(pos, len - 1), 0, len - 1))] : U' ';
            const char32_t next =
                len > 0 ? text[static_cast<size_t>(std::clamp(std::min(pos + 1, len - 1), 0, len - 1))] : U'\n';
            // Letters after a space become capitals and others become small, so "mary ANN" turns
            // into "Mary Ann".
            if (IsLower(ch)) return prev == U' ' ? ch - U'a' + U'A' : ch;
            // A capital is also kept after an apostrophe, so "O'BRIEN" becomes "O'Brien", but a
            // small letter there is not raised.
            if (IsUpper(ch)) return prev != U' ' && prev != U'\'' ? ch - U'A' + U'a' : ch;
            if (ch == U' ') return prev != U' ' && prev != U'\'' && next != U'\'' && next != U' ' ? ch : 0;
            if (ch == U'\'')
                return prev != U' ' && prev != U'\'' && next != U'\'' && text.find(U'\'') == std::u32string::npos ? ch
                                                                                                                  : 0;
            return 0;
        }
    }
    return 0;
}

// Each character is judged against the ones already accepted, not against the raw input. The limit
// counts code points and is applied after filtering: with Integer and a limit of 3, "1a234" first
// becomes "1234" and then "123".
std::u32string MyUIInput::Validate(const std::u32string& text) const {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        const char32_t v = Validate(out, static_cast<int32_t>(out.size()), c);
        if (v != 0) out.push_back(v);
    }
    if (characterLimit > 0 && static_cast<int32_t>(out.size()) > characterLimit)
        out.resize(static_cast<size_t>(characterLimit));
    return out;
}

void MyUIInput::Insert(const std::string& text) {
    std::u32string decoded;
    if (!engine::Utf8Decode(text, decoded)) {
        engine::Log::Warning("MyUIInput: text that is not UTF-8 is refused");
        return;
    }
    InsertU32(decoded);
}

// Replaces the selected range with text, or inserts at the caret when the range is empty.
// Backspace, Delete and cut also end here, with an empty text, so every edit gets the same
// validation, redraw and change callback.
void MyUIInput::InsertU32(const std::u32string& text) {
    Init();
    // The end may lie before the start when a selection was extended to the left, so the two are
    // sorted first.
    const int32_t a = std::clamp(std::min(mSelectionStart, mSelectionEnd), 0, length());
    const int32_t b = std::clamp(std::max(mSelectionStart, mSelectionEnd), 0, length());
    const std::u32string left = mValue.substr(0, static_cast<size_t>(a));
    const std::u32string right = mValue.substr(static_cast<size_t>(b));
    std::u32string result = left;
    for (char32_t c : text) {
        if (c == U'\b') continue;
        // Room is counted with the kept tail included. For "abcde" with 1 to 3 selected and a
        // limit of 6, typing "XYZW" gives "aXYZde", and the W is dropped.
        if (characterLimit > 0 && static_cast<int32_t>(right.size() + result.size()) >= characterLimit) break;
        const char32_t v = Validate(result, static_cast<int32_t>(result.size()), c);
        if (v != 0) result.push_back(v);
    }
    // Taken before the tail is added, so the caret ends up right behind the inserted text.
    mSelectionStart = mSelectionEnd = static_cast<int32_t>(result.size());
    // The text after the caret is checked again, never cut by the limit.
    for (char32_t c : right) {
        // New text can make a later character invalid: with Float, a point typed in front of "1.5"
        // drops the old point and leaves ".15".
        const char32_t v = Validate(result, static_cast<int32_t>(result.size()), c);
        if (v != 0) result.push_back(v);
    }
    mValue = std::move(result);
    mValueUtf8 = engine::Utf8Encode(mValue);
    mLoadSavedValue = false;
    UpdateLabel();
    ExecuteOnChange();
}

// Deletes the selection if there is one, otherwise the character before the caret. At position 0
// without a selection nothing happens and no callback runs.
void MyUIInput::DoBackspace() {
    if (mValue.empty()) return;
    if (mSelectionStart == mSelectionEnd) {
        if (mSelectionStart < 1) return;
        // Makes a one-character selection for InsertU32 to remove: in "abc" with the caret at 2
        // the range becomes 1 to 2, leaving "ac" with the caret at 1.
        --mSelectionEnd;
    }
    InsertU32(U"");
}

std::u32string MyUIInput::SelectedText() const {
    const int32_t a = std::clamp(std::min(mSelectionStart, mSelectionEnd), 0, static_cast<int32_t>(mValue.size()));
    const int32_t b = std::clamp(std::max(mSelectionStart, mSelectionEnd), 0, static_cast<int32_t>(mValue.size()));
    return mValue.substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
}

// Selecting only marks the field and notes the frame; the rest of the activation happens in
// Update. Deselecting closes the keyboard without submitting and restores the label.
void MyUIInput::OnSelect(bool isSelected) {
    if (isSelected) {
        selection = this;
        Init();
        // Update compares this with its own frame number and activates the field only once the two
        // differ.
        if (label && gameObject()->activeInHierarchy()) mSelectMe = static_cast<int32_t>(engine::Time::frameCount);
        return;
    }
    Init();
    if (engine::UILabel* l = label.Get(); l && gameObject()->activeInHierarchy()) {
        if (mKeyboard) {
            mKeyboard->active = false;
            mKeyboard = nullptr;
        }
        mLastIME = std::string();
        l->pivot = mPivot;
    }
    // Has to come before UpdateLabel, which otherwise would draw the field as still selected, with
    // its caret.
    if (selection == this) selection = nullptr;
    UpdateLabel();
}

// Opens the touch keyboard in one of two modes. With the box hidden, the keyboard is only a source
// of keystrokes and the text is edited here; otherwise it edits the full text and the field copies
// the result.
void MyUIInput::OpenKeyboard() {
    const bool password = inputType == InputType::Password;
    if (inputShouldBeHidden()) {
        engine::TouchScreenKeyboard::hideInput = true;
        // The single bar is a marker that UpdateKeyboard compares against. It gives the keyboard
        // something to delete, which is how a backspace is noticed.
        mKeyboard = engine::TouchScreenKeyboard::Open("|", static_cast<int32_t>(keyboardType), false, false, false,
                                                      mDefaultText);
    } else {
        engine::TouchScreenKeyboard::hideInput = false;
        // A password uses keyboard type 0 and also gets no autocorrection, no multiline entry and
        // no placeholder.
        const int32_t type = password ? 0 : static_cast<int32_t>(keyboardType);
        const engine::UILabel* l = label.Get();
        const bool multi = !password && l && l->maxLineCount != 1 && !hideInput;
        mKeyboard =
            engine::TouchScreenKeyboard::Open(mValueUtf8, type, !password && inputType == InputType::AutoCorrect, multi,
                                              password, password ? std::string() : mDefaultText);
        mSelectionStart = mSelectionEnd = length();
    }
    // The keyboard may not be active right after opening, and UpdateKeyboard would otherwise take
    // that for a closed one.
    mWaitForKeyboard = true;
}

void MyUIInput::UpdateKeyboard() {
    engine::TouchScreenKeyboard* k = mKeyboard.find() ? mKeyboard.find()->get() : nullptr;
    if (!k) return;
    if (mWaitForKeyboard) {
        if (!k->active) return;
        mWaitForKeyboard = false;
    }
    if (inputShouldBeHidden()) {
        // Any difference from the marker is new input. An empty text means the bar was deleted and
        // counts as one backspace, while "|ab" inserts "ab". The marker is then put back, so the
        // same keys are not read twice.
        if (k->text != "|") {
            if (k->text.empty()) {
                DoBackspace();
            } else {
                std::u32string typed;
                if (engine::Utf8Decode(k->text, typed) && typed.size() > 1) InsertU32(typed.substr(1));
            }
            k->text.assign(1, '|');
        }
    } else if (k->text != mCached) {
        // Remembers the raw keyboard text, so an unchanged text is not validated and set again on
        // each update.
        mCached = k->text;
        SetValue(k->text);
    }
    // A closed keyboard submits unless it was cancelled. The handle is cleared before deselecting,
    // so OnSelect finds no keyboard left to close.
    if (k->done || !k->active) {
        if (!k->wasCanceled) Submit();
        mKeyboard = nullptr;
        SetSelected(false);
        mCached.clear();
    }
}

// Handles the selected field once a frame: delayed activation first, then either the touch
// keyboard or typed characters and composition, and last the caret blink.
void MyUIInput::Update() {
    if (!selected()) return;
    if (mSelectMe != -1 && mSelectMe != static_cast<int32_t>(engine::Time::frameCount)) {
        mSelectMe = -1;
        // Activation selects the whole text, so the first characters typed replace it.
        mSelectionStart = 0;
        mSelectionEnd = length();
        mDrawStart = 0;
        if (engine::UILabel* l = label.Get()) l->color = activeTextColor;
        if (IsTouchKeyboardPlatform()) OpenKeyboard();
        UpdateLabel();
        // Without typed characters the frame ends here; with them it goes on, so a key pressed in
        // the activation frame is not lost.
        if (inputString->empty()) return;
    }
    if (mKeyboard) {
        UpdateKeyboard();
        return;
    }
    // Plain input waits while a composition is open, because its unfinished text is shown
    // separately and is not part of the value yet.
    if (compositionString->empty() && !inputString->empty()) {
        std::u32string typed;
        if (engine::Utf8Decode(inputString.get(), typed)) {
            std::u32string kept;
            // Control characters below the space are dropped, as are the codes F700 to F703.
            // Return and Backspace therefore take effect through ProcessEvent and not through
            // typed text.
            for (char32_t c : typed)
                if (c >= U' ' && !(c >= 0xF700 && c <= 0xF703)) kept.push_back(c);
            if (!kept.empty()) InsertU32(kept);
        }
    }
    // A change in the composition redraws the label and runs the change callbacks even though the
    // stored value stays the same. When the composition ends, the selection collapses to its
    // start.
    if (mLastIME.get() != compositionString.get()) {
        std::u32string comp;
        engine::Utf8Decode(compositionString.get(), comp);
        mSelectionEnd = compositionString->empty() ? mSelectionStart : length() + static_cast<int32_t>(comp.size());
        mLastIME = compositionString;
        UpdateLabel();
        ExecuteOnChange();
    }
    // The caret blinks on real time.
    if (mCaret && engine::Time::realtimeSinceStartup > mNextBlink) {
        mCaret->SetEnabled(!mCaret->enabled());
        mNextBlink = engine::Time::realtimeSinceStartup + 0.5f;
    }
}

// Applies one editing key. True means the key was consumed, which includes keys with nothing to
// do, such as Delete at the end of the text; letters without Ctrl return false.
bool MyUIInput::ProcessEvent(const KeyEvent& ev) {
    engine::UILabel* l = label.Get();
    if (!l) return false;
    // Ctrl together with Alt is left out, since some keyboard layouts report AltGr that way to
    // type characters.
    const bool ctrl = ev.ctrl && !ev.alt;
    const int32_t len = length();
    // Moves only the end of the selection while Shift is held, so the start stays as the anchor;
    // otherwise both ends meet at the new position.
    auto moveCaret = [&](int32_t to) {
        if (len == 0) return;
        mSelectionEnd = std::clamp(to, 0, len);
        if (!ev.shift) mSelectionStart = mSelectionEnd;
        UpdateLabel();
    };
    switch (ev.key) {
        case Key::Backspace: DoBackspace(); return true;
        case Key::Delete:
            if (mValue.empty()) return true;
            // Without a selection, the end is moved one forward so that InsertU32 removes the
            // character after the caret.
            if (mSelectionStart == mSelectionEnd) {
                if (mSelectionStart >= len) return true;
                ++mSelectionEnd;
            }
            InsertU32(U"");
            return true;
        case Key::Return:
        case Key::KeypadEnter: {
            const bool multi = l->maxLineCount != 1 && l->overflowMethod != engine::UILabel::Overflow::ClampContent;
            // In the Default setting a line feed needs a multiline label that does not clamp its
            // content, no validation and no Ctrl. Ctrl+Return therefore submits even from a
            // multiline field.
            if (onReturnKey == OnReturnKey::NewLine ||
                (onReturnKey == OnReturnKey::Default && !ctrl && multi && validation == Validation::None)) {
                InsertU32(U"\n");
            } else {
                Submit();
            }
            return true;
        }
        case Key::A:
            if (!ctrl) return false;
            mSelectionStart = 0;
            mSelectionEnd = len;
            UpdateLabel();
            return true;
        case Key::C:
            if (!ctrl) return false;
            clipboard = engine::Utf8Encode(SelectedText());
            return true;
        case Key::V:
            if (!ctrl) return false;
            Insert(clipboard);
            return true;
        case Key::X:
            if (!ctrl) return false;
            clipboard = engine::Utf8Encode(SelectedText());
            InsertU32(U"");
            return true;
        case Key::Left: moveCaret(mSelectionEnd - 1); return true;
        case Key::Right: moveCaret(mSelectionEnd + 1); return true;
        case Key::Home:
        case Key::PageUp: {
            int32_t to = 0;
            if (ev.key == Key::Home && l->maxLineCount != 1) {
                // Searching from one before the caret finds the feed that opens the current line:
                // in "ab\ncd" with the caret at 4 it is at 2, so Home goes to 3. Position 0 is
                // handled apart, as -1 would turn into a huge index.
                const size_t nl = mSelectionEnd > 0 ? mValue.rfind(U'\n', static_cast<size_t>(mSelectionEnd - 1))
                                                    : std::u32string::npos;
                to = nl == std::u32string::npos ? 0 : static_cast<int32_t>(nl) + 1;
            }
            moveCaret(to);
            return true;
        }
        case Key::End:
        case Key::PageDown: {
            int32_t to = len;
            if (ev.key == Key::End && l->maxLineCount != 1) {
                // Stops in front of the next line feed: in "ab\ncd" End moves the caret from 1 to
                // 2.
                const size_t nl = mValue.find(U'\n', static_cast<size_t>(mSelectionEnd));
                to = nl == std::u32string::npos ? len : static_cast<int32_t>(nl);
            }
            moveCaret(to);
            return true;
        }
        case Key::Up:
        case Key::Down: {
            // Line by line through the text's line feeds (the label lays no wrapped lines out here).
            const int32_t e = mSelectionEnd;
            const size_t lineStart = e > 0 ? mValue.rfind(U'\n', static_cast<size_t>(e - 1)) : std::u32string::npos;
            // The column is the distance from the line's first character, and both directions try
            // to keep it.
            const int32_t col = e - (lineStart == std::u32string::npos ? 0 : static_cast<int32_t>(lineStart) + 1);
            int32_t to = e;
            if (ev.key == Key::Up) {
                if (lineStart == std::u32string::npos) to = 0;
                else {
                    const size_t prevStart = lineStart > 0 ? mValue.rfind(U'\n', lineStart - 1) : std::u32string::npos;
                    const int32_t ps = prevStart == std::u32string::npos ? 0 : static_cast<int32_t>(prevStart) + 1;
                    // A shorter line above ends the move at its end. In "abcd\nef\nghij" with the
                    // caret at 11 the column is 3, the line above starts at 5, and the smaller of
                    // 8 and 7 gives 7.
                    to = std::min(ps + col, static_cast<int32_t>(lineStart));
                }
            } else {
                const size_t nextNl = mValue.find(U'\n', static_cast<size_t>(e));
                if (nextNl == std::u32string::npos) to = len;
                else {
                    const size_t after = mValue.find(U'\n', nextNl + 1);
                    const int32_t lineEnd = after == std::u32string::npos ? len : static_cast<int32_t>(after);
                    // The same cut applies downward: in that text, the caret at 3 aims for 8 but
                    // stops at 7, the end of "ef". From the last line the caret goes to the end of
                    // the text.
                    to = std::min(static_cast<int32_t>(nextNl) + 1 + col, lineEnd);
                }
            }
            moveCaret(to);
            return true;
        }
        case Key::None: return false;
    }
    return false;
}

void MyUIInput::OnPress(bool isPressed) {
    // Placing the caret under the pointer needs the label's glyph layout; a press on a selected field puts it at the end.
    if (!isPressed || !selected() || !label) return;
    mSelectionEnd = length();
    // Only a press without pointer movement clears the selection; with movement the start is kept
    // as the anchor.
    if (!engine::UICamera::currentDelta.x && !engine::UICamera::currentDelta.y) mSelectionStart = mSelectionEnd;
    UpdateLabel();
}

void MyUIInput::OnDrag(engine::Vector2) {
    if (!selected() || !label) return;
    mSelectionEnd = length();
    UpdateLabel();
}

// Brings the label, caret and highlight in line with the current state, so each change to the text
// or selection has to be followed by a call to it. The placeholder and its color appear only when
// the field is empty and not selected.
void MyUIInput::UpdateLabel() {
    engine::UILabel* l = label.Get();
    if (!l) return;
    if (mDoInit) Init();
    const bool sel = selected();
    l->color = (mValue.empty() && compositionString->empty() && !sel) ? mDefaultColor : activeTextColor;
    std::u32string shown;
    if (mValue.empty() && (compositionString->empty() || !sel)) {
        l->SetText(sel ? std::string() : mDefaultText);
        l->pivot = mPivot;
    } else {
        // One star for each code point keeps positions in the shown text equal to those in the
        // value.
        if (inputType == InputType::Password) shown.assign(mValue.size(), U'*');
        else shown = mValue;
        if (sel && !compositionString->empty()) {
            std::u32string comp;
            engine::Utf8Decode(compositionString.get(), comp);
            // The composition is inserted only into the displayed copy; mValue does not contain
            // it.
            shown.insert(static_cast<size_t>(std::clamp(mSelectionEnd, 0, static_cast<int32_t>(shown.size()))), comp);
        }
        mDrawStart = 0;
        l->pivot = mPivot;
        l->SetText(engine::Utf8Encode(shown));
    }
    // When the keyboard shows its own input box, editing happens there, so the caret and highlight
    // here are switched off.
    const bool mirrored = mKeyboard && !inputShouldBeHidden();
    if (sel && !mirrored) {
        engine::GameObject* lgo = l->gameObject();
        // Created under the label on first use and then kept; later calls only enable and recolor
        // it.
        if (!mCaret) {
            engine::GameObject* c = engine::GameObject::Create("Input Caret", lgo);
            mCaret = c->AddComponent<engine::UITexture>();
            mCaret->depth = 2147483647;
            mCaret->pivot = l->pivot;
        }
        mCaret->SetEnabled(true);
        mCaret->color = caretColor;
        if (mSelectionStart != mSelectionEnd) {
            if (!mHighlight) {
                engine::GameObject* h = engine::GameObject::Create("Input Highlight", lgo);
                mHighlight = h->AddComponent<engine::UITexture>();
                mHighlight->depth = 2147483647;
                mHighlight->pivot = l->pivot;
            }
            mHighlight->SetEnabled(true);
            mHighlight->color = selectionColor;
        } else if (mHighlight) {
            mHighlight->SetEnabled(false);
        }
        mBlankTex = true;
        // Restarting the blink time with each redraw keeps the caret lit while the user is typing.
        mNextBlink = engine::Time::realtimeSinceStartup + 0.5f;
        mLastAlpha = l->finalAlpha();
    } else {
        Cleanup();
    }
}

// Hides the caret and highlight without destroying them, so the next selection can use them again.
void MyUIInput::Cleanup() {
    if (auto* h = mHighlight.Get()) h->SetEnabled(false);
    if (auto* c = mCaret.Get()) c->SetEnabled(false);
    mBlankTex = false;
}

void MyUIInput::ExecuteOnChange() {
    // A callback that changes the text would come back here, so nested calls are ignored while
    // current is set. The new text is still stored and drawn.
    if (current) return;
    if (onChange.empty() && onChangeActions.empty()) return;
    current = this;
    // Runs over a copy, so a callback may add or remove actions without disturbing the loop.
    const auto actions = onChangeActions;
    engine::NamedCall::ExecuteAll(onChange);
    for (auto& a : actions)
        if (a) a();
    current = nullptr;
}

// Sends the configured message, runs the submit callbacks and then saves the value. An inactive or
// disabled field does none of this.
void MyUIInput::Submit() {
    if (!isActiveAndEnabled()) return;
    Init();
    if (Game* game = App::Game(); game && !onSubmitMsg.empty())
        if (GUIFrameMgr* mgr = game->GUIFrameMgr())
            mgr->GUIMsgMgr()->SendMsg(std::make_shared<QuickParamMsg>(onSubmitMsg));
    // A submit from inside a running callback skips the callbacks but still sends its message and
    // saves.
    if (!current) {
        current = this;
        const auto actions = onSubmitActions;
        engine::NamedCall::ExecuteAll(onSubmit);
        for (auto& a : actions)
            if (a) a();
        current = nullptr;
    }
    SaveValue();
}

void MyUIInput::SaveValue() {
    if (savedAs.empty()) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    // Empty text removes the entry instead of storing an empty one, so the next Start falls back
    // to the template text.
    if (mValueUtf8.empty()) prefs.DeleteKey(savedAs);
    else prefs.SetString(savedAs, mValueUtf8);
}

// Without a stored entry the present value stays; a loaded one is validated like any other through
// SetValue.
void MyUIInput::LoadValue() {
    if (savedAs.empty()) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.HasKey(savedAs)) SetValue(prefs.GetString(savedAs));
}
