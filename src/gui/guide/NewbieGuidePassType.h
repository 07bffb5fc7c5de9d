/*
 * Numbers the ways a guide step can be passed. Codes 5 to 8 repeat 1 to 4 in the same order as
 * exclusive kinds, 4 higher, while 11 is an exclusive kind with no plain partner.
 */
#pragma once
// How a guide step is passed.
struct NewbieGuidePassType {
    static constexpr int NBG_PassType_ClickAnywhere = 1;
    static constexpr int NBG_PassType_ClickOnUI = 2;
    static constexpr int NBG_PassType_ClickOnObj = 3;
    static constexpr int NBG_PassType_DragIntoObj = 4;
    static constexpr int NBG_PassType_ClickAnywhere_Exclusive = 5;
    static constexpr int NBG_PassType_ClickOnUI_Exclusive = 6;
    static constexpr int NBG_PassType_ClickOnObj_Exclusive = 7;
    static constexpr int NBG_PassType_DragIntoObj_Exclusive = 8;
    static constexpr int NBG_PassType_WaitingForComplete = 9;
    static constexpr int NBG_PassType_RestoreGame = 10;
    static constexpr int NBG_PassType_ClickOnBuilding_Exclusive = 11;
};
