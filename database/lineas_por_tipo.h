#pragma once
// Finding lines of one kind in the data file: by id, the next free id, and
// where a new line of a kind is inserted.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "database/archivo_datos.h"

namespace caelumetra::database {

inline constexpr std::size_t kNoEncontrada = static_cast<std::size_t>(-1);

// The first line of kind `tipo` with at least `camposMinimos` fields whose
// field 1 is the integer `id`; kNoEncontrada when none.
std::size_t BuscarLineaPorId(const LineasDatos& lineas, char tipo, std::int32_t id, std::size_t camposMinimos);

// One more than the largest integer id among the lines of the kind (1 when
// there is none); nullopt when the largest id leaves no room.
std::optional<std::int32_t> SiguienteId(const LineasDatos& lineas, char tipo);

// Where a new line goes: a country right after the last country line, else
// at the top; a place right after the last place line, else right before
// the first chart line, else at the end; a chart right after the last chart
// line, else at the end.
std::size_t PosicionNuevaLinea(const LineasDatos& lineas, char tipo);

// Inserts the line of `tipo` where PosicionNuevaLinea says.
void InsertarLinea(LineasDatos& lineas, char tipo, std::string linea);

// The refusal for an id that no line has, e.g. "No existe la carta con id 7."
ResultadoDatos NoExiste(std::string_view que, std::int32_t id);

}  // namespace caelumetra::database
