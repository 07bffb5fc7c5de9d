#include "screens/main/MsgBoxFrameWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kMsgBoxFrameWrapperOperations[] = {
    "InitMsgBox",
    "OnConfirmButtonClicked",
};
}  // namespace
const ViewNames MsgBoxFrameWrapper::kNames{kMsgBoxFrameWrapperOperations, {}};

MsgBoxFrameWrapper::MsgBoxFrameWrapper() {
    ExposeOperation("InitMsgBox", [this](const engine::Variant&) { TakePendingParams(); });
    ExposeOperation("OnConfirmButtonClicked", [this](const engine::Variant&) { OnConfirmButtonClicked(); });
}

void MsgBoxFrameWrapper::Awake() {
    engine::GameObject* t = gameObject()->FindInChildren("text");
    text = t ? t->GetComponent<engine::UILabel>() : nullptr;
    // Parameters left while this view was loading.
    TakePendingParams();
}

void MsgBoxFrameWrapper::TakePendingParams() {
    // A closing box leaves them to the view the next opening makes.
    if (bConfirmed) return;
    for (auto& p : MsgBoxFrame::TakePending()) InitMsgBox(p);
}

void MsgBoxFrameWrapper::InitMsgBox(const MsgBoxFrame::MsgBoxParam& param) {
    if (text) text->SetText(param.msg);
    AddDelegate(param.handler);
}

int MsgBoxFrameWrapper::AddDelegate(MsgBoxEventHandler handler) {
    if (!handler) return 0;
    OnConfirm.emplace_back(nextKey, std::move(handler));
    return nextKey++;
}

void MsgBoxFrameWrapper::RemoveDelegate(int key) {
    std::erase_if(OnConfirm, [key](const auto& e) { return e.first == key; });
}

void MsgBoxFrameWrapper::OnConfirmButtonClicked() {
    if (bConfirmed) return;
    bConfirmed = true;
    // Taken first: a handler may open the box again, and the close releases this view.
    auto handlers = std::exchange(OnConfirm, {});
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(GUIFrameID::MsgBoxFrame);
    for (auto& [key, h] : handlers) h();
}
