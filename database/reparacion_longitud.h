#pragma once
// Files written by other programs may hold east longitudes as positive
// numbers. Places are repaired as they are loaded (the file is not
// changed): a longitude between 0 (excluded) and 40 is made east (negative)
// when the place's country lies wholly east of Greenwich, or when it falls
// in the Benelux and western Germany box with a central European offset.

#include "database/registros_datos.h"

namespace caelumetra::database {

TAgeLocation LongitudeSignRepair(TAgeLocation lugar);

}  // namespace caelumetra::database
