// A search header that reaches up into the screens' state and draws: the
// layering check must refuse both.
#pragma once
#include <imgui.h>

#include "app/state.h"
