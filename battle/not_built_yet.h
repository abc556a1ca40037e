// Commands of the battle that are not built yet say so in the command column and use nothing.
#pragma once

#include <string_view>

#include "common/module.h"

namespace battle {

void CommandNotBuiltYet(common::Module& m, std::string_view header);

}  // namespace battle
