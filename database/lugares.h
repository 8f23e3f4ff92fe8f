#pragma once
// Place lines: "L" â id â name â country id â "0" â offset â latitude â
// longitude â â (nine fields, the last one empty; the offset comes before
// the coordinates).

#include <cstdint>
#include <filesystem>

#include "database/archivo_datos.h"
#include "database/registros_datos.h"

namespace caelumetra::database {

// Clears the list and fills it with every usable place line in file order,
// its country name looked up and its longitude passed through
// LongitudeSignRepair; a line whose numbers are out of range is left out
// (see LugarRechazado). Fails only when the file cannot be read.
ResultadoDatos LoadPlaces(const std::filesystem::path& archivo, TAgeLocationList& lugares);
void CargarLugares(const LineasDatos& lineas, TAgeLocationList& lugares);

// Why the zone, latitude or longitude of a place cannot be used (not a
// number, or out of -14:59..14:59 hours, -90..90 or -180..180 degrees);
// "" when they can. Place lines whose numbers fail it are not loaded.
std::string DefectoNumericoDeLugar(const TAgeLocation& lugar);

// The refusal, naming the line, of the place line of the id that loading
// left out because of its numbers; "" when there is no such line.
std::string LugarRechazado(const LineasDatos& lineas, std::int32_t id);

// Checks what a place line needs of the record itself: a valid name, a
// known IANA zone (or none), and coordinates and offset that are real
// values in range, the latitude short of a pole (no chart can be cast
// there: chart::ErrorDeLatitud); the country is checked against the file
// when the place is written. Empty message when the place can be written.
std::string ValidarLugar(const TAgeLocation& lugar);

// Adds a place line with the next id, written back into `lugar.LocID`. The
// country is given by name and must exist; the name must be valid and the
// coordinates and offset real values in range.
ResultadoDatos AddPlace(const std::filesystem::path& archivo, TAgeLocation& lugar);
// Replaces the place line of `lugar.LocID` with the same checks.
ResultadoDatos UpdatePlace(const std::filesystem::path& archivo, const TAgeLocation& lugar);
// Removes the place line of the id; refused while a chart uses the place.
ResultadoDatos DeletePlace(const std::filesystem::path& archivo, std::int32_t id);

}  // namespace caelumetra::database
