// The key script of a headless run on any bytes: it gives steps or names the token it does not
// know, and every step it gives is one a backend can play.
#include <cmath>
#include <stdexcept>

#include "fuzz/fuzz_support.h"
#include "platform/headless/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const platform::ScriptStep& step : platform::ParseKeyScript(text)) {
      if (step.kind == platform::ScriptStep::Kind::Wait &&
          (!std::isfinite(step.milliseconds) || step.milliseconds < 0))
        fuzz::Broken("a wait that never ends or goes back in time");
      if (step.kind == platform::ScriptStep::Kind::Snap && step.name.empty())
        fuzz::Broken("a snapshot without a name");
    }
  } catch (const std::invalid_argument&) {
    // A token the script does not know: the run is refused before it starts.
  }
  return 0;
}
