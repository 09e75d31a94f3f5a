// A reader file of the first stage that reaches into a later one: the
// layering check must refuse it.
#pragma once
#include "reader/reading.h"
