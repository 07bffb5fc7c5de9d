#pragma once
// The rows of objects.json the rules name in code: the airport's facilities, the items a
// route is equipped with, and the city buildings a route invests in. Ranges of rows (the
// city buildings, the shops) are read from these, so their order here is the table's.
#include <cstdint>

namespace ObjectType {
// The airport.
constexpr int32_t CheckInDesk = 10001;
constexpr int32_t SecurityCheck = 10002;
constexpr int32_t BoardingGate = 10003;
constexpr int32_t Benches = 10006;
constexpr int32_t Toilet = 10007;
constexpr int32_t MainHall = 10008;
constexpr int32_t TaxFreeShop = 10009;  // the first shop; the shops run to 10018
constexpr int32_t LastShop = 10018;
constexpr int32_t StorageGrids = 14004;
constexpr int32_t AdvertBoard = 16001;

// A route's items, each with its level on the route (the first six of the 12000s).
constexpr int32_t Aeroplane = 12001;
constexpr int32_t Seats = 12002;
constexpr int32_t Pilot = 12003;
constexpr int32_t Hostess = 12004;
constexpr int32_t InFlightMeal = 12005;
constexpr int32_t Entertainment = 12006;

// The city buildings a route invests in, 13001 to 13004.
constexpr int32_t Shopping = 13001;
constexpr int32_t Transport = 13002;
constexpr int32_t Hotel = 13004;
}  // namespace ObjectType
