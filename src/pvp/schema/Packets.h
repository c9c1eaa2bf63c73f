#pragma once

// The PVP schema for its users: the wire classes of MOrvane.proto (Request, OpCodes, ...),
// the built messages Message<T>, the builders Builder<T> and their named field accessors.
#include "pvp/schema/MOrvaneAccessors.h"
