/*
 * Builds the viewer's state afresh and hands it to MapMain.
 */
#include "mapview/program.h"

#include "mapview/map_view.h"

namespace mapview {

void Run(platform::Machine& machine) {
  MapView v(machine);
  MapMain(v);
}

}  // namespace mapview
