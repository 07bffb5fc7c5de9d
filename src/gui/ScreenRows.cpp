#include "gui/ScreenRows.h"

namespace {
// A root of the process: the table is constant data, installed by the application.
ScreenRows installed = nullptr;
}  // namespace

const std::vector<ScreenRow>& InstalledScreenRows() {
    static const std::vector<ScreenRow> none;
    return installed ? installed() : none;
}

void InstallScreenRows(ScreenRows rows) { installed = rows; }
