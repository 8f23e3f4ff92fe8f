/*
 * Checks version names as UTF-8 text, numbers the midpoint registry by position, finds events by
 * id, and builds a fresh session from a chart and its stored events. Registry ids depend only on
 * position, so they are given again from position after a read.
 */
#include "rectification/sesion_dp.h"

#include <algorithm>
#include <cmath>

#include "platform/texto.h"

namespace caelumetra::rectification {
namespace {

constexpr std::size_t kLargoMaximoVersion = 64;

// The next code point of UTF-8 text, or -1 for malformed text.
long SiguienteCodigo(std::string_view t, std::size_t& i) {
  const auto b = static_cast<unsigned char>(t[i]);
  // The lead byte fixes the sequence length, 1 to 4 bytes. A continuation byte or an invalid lead
  // byte gives 0 and fails, as does a sequence that runs past the end of the text.
  int largo = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (largo == 0 || i + static_cast<std::size_t>(largo) > t.size()) return -1;
  // The lead byte keeps its low payload bits, and each continuation byte then adds six more.
  long c = largo == 1 ? b : (b & (0x7F >> largo));
  for (int k = 1; k < largo; ++k) {
    const auto s = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
    if ((s & 0xC0) != 0x80) return -1;
    c = (c << 6) | (s & 0x3F);
  }
  i += static_cast<std::size_t>(largo);
  return c;
}

bool CaracterDeVersion(long c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  if (c == ' ' || c == '_' || c == '-') return true;
  // The accented letters of Latin-1 (À..ÿ without × and ÷).
  return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

}  // namespace

bool NombreVersionValido(std::string_view nombre) {
  // Comparing sizes with the trimmed text rejects a leading or trailing blank instead of removing
  // it.
  if (nombre.empty() || platform::Recortar(nombre).size() != nombre.size()) return false;
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < nombre.size();) {
    const long c = SiguienteCodigo(nombre, i);
    if (c < 0 || !CaracterDeVersion(c)) return false;
    // The limit counts code points, not bytes, so 64 accented letters of two bytes each still
    // pass.
    if (++caracteres > kLargoMaximoVersion) return false;
  }
  return true;
}

void TRectifDPSesion::RegistrarPuntoMedio(std::int32_t cuerpo1, std::int32_t cuerpo2) {
  // The id is taken before the push, so the first pair gets 1000 and the second 1001.
  PuntosMedios.push_back({cuerpo1, cuerpo2, kBaseIdPuntoMedio + static_cast<std::int32_t>(PuntosMedios.size())});
}

void TRectifDPSesion::ReconstruirRegistro() {
  for (std::size_t i = 0; i < PuntosMedios.size(); ++i) {
    PuntosMedios[i].Id = kBaseIdPuntoMedio + static_cast<std::int32_t>(i);
  }
}

std::int32_t TRectifDPSesion::MayorIdEvento() const {
  std::int32_t mayor = 0;
  for (const TRectifDPEvento& e : Eventos) mayor = std::max(mayor, e.Id);
  return mayor;
}

TRectifDPEvento* TRectifDPSesion::Evento(std::int32_t id) {
  for (TRectifDPEvento& e : Eventos) {
    if (e.Id == id) return &e;
  }
  return nullptr;
}

const TRectifDPEvento* TRectifDPSesion::Evento(std::int32_t id) const {
  // The non-const lookup only reads, so the const one reuses it.
  return const_cast<TRectifDPSesion*>(this)->Evento(id);
}

TRectifDPSesion NuevaSesionDP(std::string_view nombre, std::string_view apellidos, const chart::TCartaData& natal,
                              const database::TPersonaEventList& sucesos) {
  TRectifDPSesion s;
  // Trimming drops the joining blank when either part is empty.
  s.Persona = std::string(platform::Recortar(std::string(nombre) + " " + std::string(apellidos)));
  s.Natal = natal;
  s.ReservadoCasasEclipticas.assign(natal.CasasEclipticas.size(), 0);
  s.ReservadoCasasAscensionales.assign(natal.CasasAscensionales.size(), 0);
  for (const database::TPersonaEvent& e : sucesos) {
    // Any date counts: a day count is negative before 30 December 1899,
    // and 0 (or no number) is an event without a date.
    if (e.Tipo != 1 || e.Marca != 1 || e.FechaHora == 0 || !std::isfinite(e.FechaHora)) continue;
    TRectifDPEvento ev;
    // Ids follow the kept events, so skipped entries leave no gap in the numbering.
    ev.Id = static_cast<std::int32_t>(s.Eventos.size() + 1);
    ev.Nombre = e.Suceso;
    ev.Fecha = std::trunc(e.FechaHora);
    s.Eventos.push_back(std::move(ev));
  }
  return s;
}

}  // namespace caelumetra::rectification
