#pragma once
// The game's text field on a label: selected by a touch, it opens the phone's
// keyboard (or takes desktop typing), checks each character, keeps to its
// limit, shows a default text when empty, and on submit runs its callbacks,
// sends its GUI message and keeps its value in the settings store. Text is
// edited as code points: bytes that are not UTF-8 are refused whole.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"
#include "engine/ui/NamedCall.h"
#include "engine/ui/UIWidget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class TouchScreenKeyboard;
class UILabel;
class UITexture;
}  // namespace engine

class MyUIInput : public engine::Component {
public:
    enum class InputType { Standard, AutoCorrect, Password };
    enum class OnReturnKey { Default, Submit, NewLine };
    enum class KeyboardType {
        Default,
        ASCIICapable,
        NumbersAndPunctuation,
        URL,
        NumberPad,
        PhonePad,
        NamePhonePad,
        EmailAddress
    };
    enum class Validation { None, Integer, Float, Alphanumeric, Username, Name };
    // Returns the character to append, or 0 to drop it.
    using OnValidate = std::function<char32_t(const std::u32string& text, int32_t pos, char32_t ch)>;

    enum class Key {
        None,
        Backspace,
        Delete,
        Return,
        KeypadEnter,
        A,
        C,
        V,
        X,
        Left,
        Right,
        Up,
        Down,
        Home,
        End,
        PageUp,
        PageDown
    };
    struct KeyEvent {
        Key key = Key::None;
        bool ctrl = false, shift = false, alt = false;
    };

    engine::Handle<engine::UILabel> label;
    InputType inputType = InputType::Standard;
    OnReturnKey onReturnKey = OnReturnKey::Default;
    KeyboardType keyboardType = KeyboardType::Default;
    bool hideInput = false;
    Validation validation = Validation::None;
    int32_t characterLimit = 0;
    std::string savedAs;
    engine::Handle<engine::GameObject> selectOnTab;
    engine::Color activeTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color caretColor{1.0f, 1.0f, 1.0f, 0.8f};
    engine::Color selectionColor{1.0f, 223.0f / 255.0f, 141.0f / 255.0f, 0.5f};
    std::vector<engine::NamedCall> onSubmit, onChange;
    std::vector<std::function<void()>> onSubmitActions, onChangeActions;
    std::string onSubmitMsg;
    OnValidate onValidate;

    // Shared by all fields, held by the running engine.
    struct Shared {
        MyUIInput* current = nullptr;
        MyUIInput* selection = nullptr;
        int32_t mDrawStart = 0;
        std::string mLastIME;
        std::shared_ptr<engine::TouchScreenKeyboard> mKeyboard;
        bool mWaitForKeyboard = false;
        std::string inputString;
        std::string compositionString;
        std::string clipboard;
    };
    static constexpr engine::OwnedField<&Shared::current> current{};
    static constexpr engine::OwnedField<&Shared::selection> selection{};
    static constexpr engine::OwnedField<&Shared::mDrawStart> mDrawStart{};
    static constexpr engine::OwnedField<&Shared::mLastIME> mLastIME{};
    static constexpr engine::OwnedField<&Shared::mKeyboard> mKeyboard{};
    static constexpr engine::OwnedField<&Shared::mWaitForKeyboard> mWaitForKeyboard{};
    // Desktop text this frame (the window front-end fills it) and the clipboard.
    static constexpr engine::OwnedField<&Shared::inputString> inputString{};
    static constexpr engine::OwnedField<&Shared::compositionString> compositionString{};
    static constexpr engine::OwnedField<&Shared::clipboard> clipboard{};

    MyUIInput();
    ~MyUIInput() override;

    std::string value();
    std::string text() { return value(); }
    // Refused (false, nothing changes) when the text is not UTF-8.
    bool SetValue(const std::string& v);
    bool SetText(const std::string& v) { return SetValue(v); }
    const std::string& defaultText();
    void SetDefaultText(const std::string& t);
    bool selected() const { return selection == this; }
    bool isSelected() const { return selected(); }
    void SetSelected(bool v);
    int32_t cursorPosition() const;
    void SetCursorPosition(int32_t v);
    int32_t selectionStart() const;
    void SetSelectionStart(int32_t v);
    int32_t selectionEnd() const;
    void SetSelectionEnd(int32_t v);
    engine::UITexture* caret() const { return mCaret.Get(); }
    bool inputShouldBeHidden() const;

    void Submit();
    void RemoveFocus() { SetSelected(false); }
    void SaveValue();
    void LoadValue();

    // The text checked as a whole: each character against what is kept before it, then cut to the limit.
    std::u32string Validate(const std::u32string& text) const;
    char32_t Validate(const std::u32string& text, int32_t pos, char32_t ch) const;

    virtual void OnSelect(bool isSelected);
    virtual bool ProcessEvent(const KeyEvent& ev);
    // Inserts at the caret, replacing the selection; text that is not UTF-8 is refused whole.
    virtual void Insert(const std::string& text);
    virtual void OnPress(bool isPressed);
    virtual void OnDrag(engine::Vector2 delta);
    virtual void Cleanup();

    void Awake() override {}
    void Start() override;
    void Update() override;
    void OnDisable() override { Cleanup(); }
    void ReadProps(const engine::PropertyBag& p) override;

    // Exposed for the tests of the field's state.
    const std::u32string& rawValue() const { return mValue; }
    int32_t mSelectionStart = 0;
    int32_t mSelectionEnd = 0;
    int32_t mSelectMe = -1;

private:
    void Init();
    void SetValueInternal(std::u32string v, bool notify);
    void InsertU32(const std::u32string& text);
    void DoBackspace();
    void UpdateLabel();
    void ExecuteOnChange();
    void UpdateKeyboard();
    void OpenKeyboard();
    std::u32string SelectedText() const;
    int32_t length() const { return static_cast<int32_t>(mValue.size()); }

    std::u32string mValue;
    std::string mValueUtf8;
    std::string mTemplateText;
    std::string mDefaultText;
    engine::Color mDefaultColor = engine::Color::White();
    float mPosition = 0.0f;
    engine::UIPivot mPivot = engine::UIPivot::Left;
    bool mDoInit = true;
    bool mLoadSavedValue = true;
    engine::Handle<engine::UITexture> mHighlight, mCaret;
    bool mBlankTex = false;
    float mNextBlink = 0.0f;
    float mLastAlpha = 0.0f;
    std::string mCached;
};
