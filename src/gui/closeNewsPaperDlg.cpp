/*
 * Lets a tap close the new-route dialog only after a delayed call, started in Start, has set
 * bCanClose.
 */
#include "gui/closeNewsPaperDlg.h"

#include "gui/UIUtil.h"

closeNewsPaperDlg::closeNewsPaperDlg() {
    ExposeOperation("CanClose", [this](const engine::Variant&) { CanClose(); });
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void closeNewsPaperDlg::Start() { Invoke("CanClose", 2.0f); }

void closeNewsPaperDlg::OnClick() {
    if (bCanClose) UIUtil::CloseNewRouteDoneDialog();
}
