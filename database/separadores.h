#pragma once
// The reserved bytes of the data file. They are ordinary Windows-1252
// characters (â, ß, ê) or control bytes, and are stored exactly as they are.

namespace caelumetra::database {

inline constexpr char kSeparadorCampo = '\xE2';           // â: between the fields of every line
inline constexpr char kSeparadorSucesos = '\xDF';         // ß: between the events of a chart line
inline constexpr char kSeparadorCamposSuceso = '\xEA';    // ê: between the fields of one event
inline constexpr char kSeparadorEstado = '\x1E';          // between the fields of a panel-state payload
inline constexpr char kSeparadorCampoAntiguo = '\x01';    // legacy event field: between the fields of an item
inline constexpr char kSeparadorItemAntiguo = '\x02';     // legacy event field: between items
inline constexpr char kSeparadorLineaEstadoAntiguo = '\x1F';  // older payload form (read only)

}  // namespace caelumetra::database
