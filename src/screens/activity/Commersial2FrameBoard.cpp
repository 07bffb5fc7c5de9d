// The card board: a lottery ticket turns a random face-down card, whose reward is
// paid when it has turned; a completed row or column turns its bonus card; the
// third bonus deals a new board.
#include "screens/activity/Commersial2Frame.h"

#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/Containers.h"
#include "engine/core/Random.h"

namespace {
constexpr int32_t kSide = 5;  // cards per row and column
// Cell index is row * 6 + col. Row 2 holds cards 12 to 16 and its bonus 17; column 3 holds 3, 9,
// 15, 21, 27 and its bonus 33.
constexpr int32_t kStride = 6;  // cells per row of the board, its bonus included
constexpr int32_t kCells = 36;

// A cell outside the array reads as 0, face down, so a short or empty board never counts as a
// completed line.
int32_t StatusAt(const engine::IntArray& status, int32_t idx) {
    return idx >= 0 && static_cast<size_t>(idx) < status.size() ? status[static_cast<size_t>(idx)] : 0;
}
}  // namespace

// Searches from the bottom row up for five turned cards whose bonus is still face down. Once the
// caller turns that bonus the row no longer matches, so it is reported once per board.
std::optional<int32_t> Commersial2Frame::GetNewWholeRowFlipped(const engine::IntArray& status) {
    for (int32_t row = kSide - 1; row >= 0; --row) {
        bool whole = true;
        for (int32_t col = 0; col < kSide && whole; ++col) whole = StatusAt(status, row * kStride + col) != 0;
        if (whole && StatusAt(status, row * kStride + kSide) == 0) return row;
    }
    return std::nullopt;
}

// Same test down a column: col + 6 * k for the cards, 30 + col for the bonus.
std::optional<int32_t> Commersial2Frame::GetNewWholeColFlipped(const engine::IntArray& status) {
    for (int32_t col = kSide - 1; col >= 0; --col) {
        bool whole = true;
        for (int32_t k = 0; k < kSide && whole; ++k) whole = StatusAt(status, col + kStride * k) != 0;
        if (whole && StatusAt(status, kSide * kStride + col) == 0) return col;
    }
    return std::nullopt;
}

int32_t Commersial2Frame::GetWholeRowAndColCount(const engine::IntArray& status) {
    int32_t n = 0;
    for (int32_t i = 0; i < kCells; ++i)
        if (IsBonusCell(i) && StatusAt(status, i) > 0) ++n;
    return n;
}

void Commersial2Frame::RefreshCardInfos(engine::IntArray& values, engine::IntArray& status) {
    values.Resize(kCells);
    status.Resize(kCells);
    engine::Random& random = engine::Random::Shared();
    for (int32_t row = 0; row <= kSide; ++row)
        for (int32_t col = 0; col <= kSide; ++col) {
            const auto i = static_cast<size_t>(row * kStride + col);
            values[i] = random.Range(0, 3);
            status[i] = 0;
            // Index 28 is the last ordinary card (row 4, column 4). Above it lie bonus 29 and the
            // bottom row 30 to 35; col == kSide adds the bonuses of the upper rows. These cells
            // replace their first draw with one from the higher range.
            if (i > 28 || col == kSide) values[i] = random.Range(3, 6);
        }
}

void Commersial2Frame::TryFlip() {
    if (bDoingEffect) return;
    if (LotteryTicketCount() <= 0) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("commersialUI2_4"));
        return;
    }
    // No second card while the server answers or a card turns.
    bDoingEffect = true;
    // The answer may come after the screen has gone, so the callback looks Instance up again
    // instead of capturing this. The lock is released here only if no card turns; after a
    // successful Flip, CheckBigReward or PendingResetBoardDone releases it.
    UseLotteryTicket(1, [](bool agreed) {
        Commersial2Frame* f = Instance;
        if (!f) return;
        if (!agreed || !f->IsActive() || !f->Flip()) f->bDoingEffect = false;
    });
}

bool Commersial2Frame::Flip() {
    auto user = CurrentUserDataSys();
    if (!user) return false;
    const engine::IntArray& status = user->viewUser->commersialType2CardBoardStatus;
    std::vector<int32_t> faceDown;
    for (int32_t i = 0; i <= 29 && static_cast<size_t>(i) < status.size(); ++i)
        if (!IsBonusCell(i) && status[static_cast<size_t>(i)] == 0) faceDown.push_back(i);
    // Must come before the draw, which would otherwise index an empty list.
    if (faceDown.empty()) return false;
    bDoingEffect = true;
    const int32_t idx =
        faceDown[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int32_t>(faceDown.size())))];
    user->TurnCommersial2Cell(idx);
    CallOpenView("FlipCard", idx);
    return true;
}

void Commersial2Frame::CheckBigReward() {
    if (!IsActive()) return;
    auto user = CurrentUserDataSys();
    if (!user) return;
    // A reference, not a copy: the count further down reads the user's array as it stands after
    // the turns made here.
    const engine::IntArray& status = user->viewUser->commersialType2CardBoardStatus;
    if (status.size() < static_cast<size_t>(kCells)) return;
    const auto row = GetNewWholeRowFlipped(status);
    if (row) {
        user->TurnCommersial2Cell(*row * kStride + kSide);
        CallOpenView("ShowRowEffect", *row);
    }
    // One card can complete a row and a column together, so both are tested in the same pass. With
    // one bonus already turned, such a card brings the count to 3.
    const auto col = GetNewWholeColFlipped(status);
    if (col) {
        user->TurnCommersial2Cell(kSide * kStride + *col);
        CallOpenView("ShowColEffect", *col);
    }
    SaveLoadMgr::SaveUserData(UserLookup::CurrentSaveSlot());
    if (GetWholeRowAndColCount(status) > 2) {
        bDoingEffect = true;
        // A bonus card still turning checks again: one reset is enough.
        if (!bResetingBoard) CallOpenView("TryResetBoard");
    } else if (!row && !col && !bResetingBoard) {
        // A bonus card about to turn ends in another check.
        bDoingEffect = false;
    }
}

// Called through the view once the new cards are laid out; until then TryFlip refuses and
// CheckBigReward starts no second reset.
void Commersial2Frame::PendingResetBoardDone() {
    bDoingEffect = false;
    bResetingBoard = false;
}
