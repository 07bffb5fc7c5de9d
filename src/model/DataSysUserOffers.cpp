// The shortage offers. Only what the currency rules need: the dialogs open with
// their amounts; what their buttons grant comes with the offers themselves.
#include "model/DataSysUser.h"

#include "gui/UIUtil.h"

#include <string>

void DataSysUser::ShowMana2CoinDlg(int32_t coin) {
    notEnoughCoin_coin = coin;
    UIUtil::ShowMana2CoinDialog(MutiText("getMoney"), MutiText("getMoneyByMana"), coin,
                                std::to_string(coin > 0 ? coin : 10), MutiText("forgetIt"), nullptr, nullptr);
}

void DataSysUser::ShowAdv2CoinDlg() {
    UIUtil::ShowAdv2CoinDialog(MutiText("getMoney"), MutiText("getMoneyByAd"), 0, MutiText("get"), MutiText("forgetIt"),
                               nullptr, nullptr);
}

void DataSysUser::ShowAdv2ManaDlg() {
    UIUtil::ShowAdv2ManaDialog(MutiText("getDiamond"), MutiText("getDiamondByAd"), MutiText("get"), MutiText("forgetIt"),
                               nullptr, nullptr);
}
