// A runtime header that reaches up into the model layer: the layering check
// must refuse it.
#pragma once
#include "model/engine.h"
