// The weapon and armour pages of the weapon stores.
#pragma once

#include <filesystem>

namespace content {

void WriteEquipmentStores(const std::filesystem::path& gameDir);

}  // namespace content
