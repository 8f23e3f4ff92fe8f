#include "database/registros_datos.h"

#include <cmath>

namespace caelumetra::database {

std::int32_t ModoHoraValido(std::int32_t modo) {
  return modo >= kModoHoraLocal && modo <= kModoHoraMediaLocal ? modo : kModoHoraLocal;
}

TAgeLocation TAgeLocationList::Get(int indice) const {
  if (indice < 0 || indice >= Count()) return {};
  return lugares_[static_cast<std::size_t>(indice)];
}

int TAgeLocationList::Add(const TAgeLocation& lugar) {
  lugares_.push_back(lugar);
  return Count() - 1;
}

bool TAgeLocationList::FindPlaceById(std::int32_t id, TAgeLocation& lugar) const {
  if (id < 0) return false;
  for (const auto& l : lugares_) {
    if (l.LocID == id) {
      lugar = l;
      return true;
    }
  }
  return false;
}

bool TPersona::HasBirthData() const { return AnioAC != 0 || Fecha != 0 || Hora != 0; }

double TPersona::ChartDateTime() const {
  if (!HasBirthData()) return 0;
  return Fecha >= 0 ? Fecha + std::fabs(Hora) : Fecha - std::fabs(Hora);
}

TCarta CartaDePersona(std::int32_t id, const TPersona& p) {
  TCarta c;
  c.Id = id;
  c.Nombre = p.Nombre;
  c.Apellidos = p.Apellidos;
  c.Sexo = p.Sexo;
  c.Fecha = p.Fecha;
  c.Hora = p.Hora;
  c.LocID = p.LocID;
  c.TZGra = p.TZGra;
  c.TZMin = p.TZMin;
  return c;
}

}  // namespace caelumetra::database
