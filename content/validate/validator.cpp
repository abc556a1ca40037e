#include "content/validate/validator.h"

namespace content::validate {

std::vector<Problem> ValidateGameFolder(const std::filesystem::path&) { return {}; }

}  // namespace content::validate
