/*
 * Builds the texts under which places are listed so that places sharing a name can be told apart.
 * NombresDistinguidos starts from each name, optionally with its country, adds coordinates and
 * zone only to texts that repeat, then adds the id only to texts that still repeat. LugaresDelPais
 * picks one country's named places, takes their texts and sorts the rows.
 */
#include "database/lugares_distinguidos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "database/comparacion_texto.h"
#include "database/zona_horaria.h"

namespace caelumetra::database {
namespace {

// Rounds the magnitude to whole seconds before splitting it, so 34.6133 degrees gives 124608 s,
// that is "34° 36' 48\"", with minutes and seconds padded to two digits. A zero value takes
// `positivo` only when positivoSiCero is set, so latitude 0 reads "N" and longitude 0 reads "E".
std::string Angulo(double valor, const char* positivo, const char* negativo, bool positivoSiCero) {
  const long long segundos = std::llround(std::fabs(valor) * 3600.0);
  char texto[48];
  std::snprintf(texto, sizeof texto, "%lld° %.2lld' %.2lld\" %s", segundos / 3600, segundos / 60 % 60, segundos % 60,
                valor > 0 || (valor == 0 && positivoSiCero) ? positivo : negativo);
  return texto;
}

// Counts case-insensitive matches including `t` itself, so a text that appears once gives 1.
std::size_t Repeticiones(const std::vector<std::string>& textos, const std::string& t) {
  std::size_t n = 0;
  for (const std::string& otro : textos) n += IgualesSinMayusculas(otro, t) ? 1 : 0;
  return n;
}

}  // namespace

std::string TextoCoordenadasLugar(double latitud, double longitudOeste) {
  return Angulo(latitud, "N", "S", true) + ", " + Angulo(longitudOeste, "W", "E", false);
}

std::vector<std::string> NombresDistinguidos(const std::vector<TAgeLocation>& lugares, std::string_view separadorPais) {
  std::vector<std::string> textos;
  for (const TAgeLocation& l : lugares) {
    std::string t = l.Lugar;
    if (!separadorPais.empty()) t += std::string(separadorPais) + l.Pais;
    textos.push_back(std::move(t));
  }
  // Counts are taken on this snapshot so that texts lengthened earlier in the loop do not change
  // the counts of later places.
  const std::vector<std::string> simples = textos;
  for (std::size_t i = 0; i < lugares.size(); ++i) {
    if (Repeticiones(simples, simples[i]) < 2) continue;
    const TAgeLocation& l = lugares[i];
    textos[i] += " (" + TextoCoordenadasLugar(l.Lat, l.Lon) + ", " +
                 (l.ZonaIana.empty() ? "huso " + FormatOffset(l.TZ) : l.ZonaIana) + ")";
  }
  const std::vector<std::string> conDatos = textos;
  for (std::size_t i = 0; i < lugares.size(); ++i) {
    if (Repeticiones(conDatos, conDatos[i]) >= 2) textos[i] += " #" + std::to_string(lugares[i].LocID);
  }
  return textos;
}

std::vector<FilaLugar> LugaresDelPais(const TAgeLocationList& lugares, std::string_view pais) {
  std::vector<TAgeLocation> delPais;
  for (const TAgeLocation& l : lugares.Lugares()) {
    if (IgualesSinMayusculas(l.Pais, pais) && !l.Lugar.empty()) delPais.push_back(l);
  }
  const std::vector<std::string> textos = NombresDistinguidos(delPais);
  std::vector<FilaLugar> filas;
  for (std::size_t i = 0; i < delPais.size(); ++i) filas.push_back({textos[i], delPais[i].LocID});
  // A stable sort, so rows whose texts compare equal keep the order of the list.
  std::stable_sort(filas.begin(), filas.end(),
                   [](const FilaLugar& a, const FilaLugar& b) { return CompararSinMayusculas(a.texto, b.texto) < 0; });
  return filas;
}

}  // namespace caelumetra::database
