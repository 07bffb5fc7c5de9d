#pragma once
// A text field: selected by a touch, it takes typed text (validated and cut
// to its limit) and shows it on its label, or the default text when empty.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"
#include "engine/ui/NamedCall.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class UILabel;

class UIInput : public Component {
public:
    enum class Validation { None, Integer, Float, Alphanumeric, Username, Name };
    enum class InputType { Standard, AutoCorrect, Password };

    Handle<UILabel> label;
    std::string defaultText;
    int32_t characterLimit = 0;  // code points; 0: none
    Validation validation = Validation::None;
    InputType inputType = InputType::Standard;
    std::vector<NamedCall> onChange, onSubmit;
    std::vector<std::function<void(const std::string&)>> onChangeActions, onSubmitActions;

    static constexpr ScopedCurrent<UIInput> current{};

    UIInput();
    const std::string& value() const { return value_; }
    void SetValue(const std::string& v);
    bool isSelected() const { return selected_; }
    // What a player types, at the end of the text.
    void Insert(const std::string& text);
    void Submit();
    // The text filtered by the validation and the limit.
    std::string Validate(const std::string& text) const;

    void ReadProps(const PropertyBag& p) override;
    void Start() override { UpdateLabel(); }

private:
    void UpdateLabel();
    std::string value_;
    bool selected_ = false;
};

}  // namespace engine
