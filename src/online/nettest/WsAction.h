#pragma once
// Message kinds of the network test harness's WebSocket.
enum class WsAction : int { none = 0, loginReq = 1, loginRes = 2, bonusNofity = 3 };
