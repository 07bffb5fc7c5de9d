/*
 * An empty type that holds no data and no methods.
 */
#pragma once

class AirlineConfig {};
