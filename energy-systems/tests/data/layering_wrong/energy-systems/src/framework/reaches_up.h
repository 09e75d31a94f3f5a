// A framework header that reaches up into the procedures: the layering check
// must refuse it.
#pragma once
#include "procedures/power.h"
