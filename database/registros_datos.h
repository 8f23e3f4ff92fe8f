#pragma once
// The records that carry the contents of the data file in memory: places,
// life events, charts as stored and the chart-list entry. Text is UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace caelumetra::database {

// Time modes of a chart's birth time.
inline constexpr std::int32_t kModoHoraLocal = 0;       // "HL": civil time of the place
inline constexpr std::int32_t kModoHoraUniversal = 1;   // "TU"
inline constexpr std::int32_t kModoHoraMediaLocal = 2;  // local mean time of the place

// The mode itself when it is 0, 1 or 2; the local civil time otherwise.
std::int32_t ModoHoraValido(std::int32_t modo);

// One place. Longitude west positive, offset east positive.
struct TAgeLocation {
  std::int32_t LocID = 0;
  std::string Lugar;
  std::string Pais;  // looked up from the country id of the place line
  double Lat = 0;
  double Lon = 0;
  double TZ = 0;
  // IANA time zone ("Europe/Madrid"), "" when unknown. Kept in the place
  // line's last field, which older readers neither read nor need empty.
  std::string ZonaIana;
};

// The places of a data file, in file order.
class TAgeLocationList {
 public:
  void Clear() { lugares_.clear(); }
  int Count() const { return static_cast<int>(lugares_.size()); }
  // A copy; an all-zero record with empty names when out of range.
  TAgeLocation Get(int indice) const;
  // Stores a copy and returns its index.
  int Add(const TAgeLocation& lugar);
  // The first place with that id; false for a negative id or none.
  bool FindPlaceById(std::int32_t id, TAgeLocation& lugar) const;
  const std::vector<TAgeLocation>& Lugares() const { return lugares_; }

 private:
  std::vector<TAgeLocation> lugares_;
};

// One life event. `Tipo` 0: legacy event; 1: its place is a place line of
// the file; 2: it still carries the events panel's state in `Estado`.
struct TPersonaEvent {
  double FechaHora = 0;  // local time, day count
  std::int32_t LocID = -1;
  std::string Suceso;
  std::int32_t Tipo = 0;
  std::int32_t Marca = 0;  // 1 on events saved by the events dialog
  std::string Estado;
  // An offset (hours east positive) the user typed, or chose among the
  // readings of an ambiguous local time, for this event; it wins over its
  // place's (ResolveChartOffset). Kept in the payload piece of an event
  // without panel state, which other readers do not read.
  std::optional<double> DesfaseManual;
};

using TPersonaEventList = std::vector<TPersonaEvent>;

// One chart as stored.
struct TPersona {
  std::string Nombre;
  std::string Apellidos;
  std::int32_t Sexo = 1;  // 0 female, 1 male
  std::string Pais;       // from the birth place
  std::string Lugar;      // from the birth place
  double Fecha = 0;       // whole days (the proxy date in 2000 before year 1)
  double Hora = 0;        // fraction of a day, never negative
  std::int32_t LocID = -1;
  std::int32_t TZGra = 0;  // from the birth place's offset
  std::int32_t TZMin = 0;
  std::int32_t AnioAC = 0;  // astronomical year (<= -1) of a date before year 1, else 0
  std::int32_t ModoHora = kModoHoraLocal;
  TPersonaEventList Sucesos;
  // An offset (hours east positive) the user typed, or chose among the
  // readings of an ambiguous local time, for this chart; it wins over the
  // place's (ResolveChartOffset). Kept in chart field 15, which other
  // readers do not interpret.
  std::optional<double> DesfaseManual;

  bool HasBirthData() const;
  // Birth date and time as one day count (0 without birth data).
  double ChartDateTime() const;
};

// The chart as the chart list and the main window hold it.
struct TCarta {
  std::int32_t Id = 0;
  std::string Nombre;
  std::string Apellidos;
  std::int32_t Sexo = 1;
  double Fecha = 0;
  double Hora = 0;
  std::int32_t LocID = -1;
  std::int32_t TZGra = 0;
  std::int32_t TZMin = 0;
  std::string Nota;  // always empty
};

TCarta CartaDePersona(std::int32_t id, const TPersona& persona);

}  // namespace caelumetra::database
