/*
 * Takes the two text inputs of the real-name form and copies each into the frame once it passes
 * the frame's own check. Refused text raises a toast and leaves the frame's field as it was.
 * Nothing is sent from here; the frame does that on its close message.
 */
#include "screens/activity/FangChenMiWrapper.h"

#include "gui/UIUtil.h"
#include "screens/activity/FangChenMiFrame.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIInput.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Keep this list in step with the names exposed in the constructor, since kNames is built from it.
constexpr std::string_view kFangChenMiWrapperOperations[] = {
    "OnNameInputComplete",
    "OnIdInputComplete",
};
}  // namespace
const ViewNames FangChenMiWrapper::kNames{kFangChenMiWrapperOperations, {}};

FangChenMiWrapper::FangChenMiWrapper() {
    ExposeOperation("OnNameInputComplete", [this](const engine::Variant&) { OnNameInputComplete(); });
    ExposeOperation("OnIdInputComplete", [this](const engine::Variant&) { OnIdInputComplete(); });
}

void FangChenMiWrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    idInput = p.Get<engine::UIInput>("idInput");
    nameInput = p.Get<engine::UIInput>("nameInput");
}

void FangChenMiWrapper::OnNameInputComplete() {
    engine::UIInput* input = nameInput.Get();
    // Without the input widget or a live frame there is nowhere to read from or write to, so the
    // method ends without a toast.
    if (!input || !FangChenMiFrame::Instance) return;
    if (FangChenMiFrame::IsNameValid(input->value())) FangChenMiFrame::Instance->name = input->value();
    else UIUtil::ShowToast("请输入正确的姓名");
}

void FangChenMiWrapper::OnIdInputComplete() {
    engine::UIInput* input = idInput.Get();
    if (!input || !FangChenMiFrame::Instance) return;
    // The check includes the final check character, so a mistyped digit is usually caught as soon
    // as the input is completed.
    if (FangChenMiFrame::IsIdValid(input->value())) FangChenMiFrame::Instance->id = input->value();
    else UIUtil::ShowToast("请输入正确的身份证号码");
}
