// A procedure header that reaches the program above the model: the layering
// check must refuse it.
#pragma once
#include "runtime/py.h"
#include "app/state.h"
