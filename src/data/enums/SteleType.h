/*
 * Lists the five stele footprints, numbered from 1, so zero stands for none of them.
 */
#pragma once

#include "data/enums/EnumTable.h"

// The footprint of a stele.
#define PELORIN_STELE_TYPE(X) \
    X(Stele_2X1, 1)           \
    X(Stele_1X2, 2)           \
    X(Stele_2X2, 3)           \
    X(Stele_3X2, 4)           \
    X(Stele_2X3, 5)

PELORIN_DECLARE_ENUM(SteleType, PELORIN_STELE_TYPE)
