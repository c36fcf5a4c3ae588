#pragma once

// The simulated station's hidapi: the C functions that the real library declares, implemented over the
// simulated bus (sim/SimHidApi.cpp). Programs linked with the simulation call them as the real ones.
#include <hidapi.h>
