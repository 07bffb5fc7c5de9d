#pragma once
// The callbacks of a dialog's three buttons: each takes and returns nothing.
#include <functional>

class CommonDlg {
public:
    using ProcessConfirm = std::function<void()>;
    using ProcessCancel = std::function<void()>;
    using ProcessThirdBtn = std::function<void()>;
};
