#include "engine/rango_efemerides.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "base/calendario.h"

namespace caelumetra::engine {
namespace {

constexpr std::string_view kGuionRango = "\xE2\x80\x93";  // U+2013 EN DASH

std::string Minusculas(std::string_view texto) {
  std::string r(texto);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return r;
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// Header days beyond this are refused by the reader's probe; the clamp only
// keeps the calendar conversion within its integers.
constexpr double kDiaJulianoExtremo = 1e8;

// The year a header's Julian day begins or ends the coverage with, BC years
// as negative numbers: a start on 26 December or later counts from the next
// year, an end before 6 January up to the previous one.
int AnioDeDiaJuliano(double jd, bool esFin) {
  const base::FechaDeCalendario f = base::FechaDeDiaJuliano(std::clamp(jd, -kDiaJulianoExtremo, kDiaJulianoExtremo));
  std::int32_t astronomico = f.anio;
  if (!esFin && f.mes == 12 && f.dia >= 26) ++astronomico;
  if (esFin && f.mes == 1 && f.dia < 6) --astronomico;
  return astronomico <= 0 ? -(1 - astronomico) : astronomico;
}
}  // namespace

std::optional<AniosRango> AniosDeNombre(std::string_view nombreArchivo) {
  std::string nombre = Minusculas(nombreArchivo);
  if (const auto punto = nombre.rfind('.'); punto != std::string::npos) nombre.erase(punto);
  if (nombre.starts_with("lnx")) {
    nombre.erase(0, 3);
  } else if (nombre.starts_with("linux_")) {
    nombre.erase(0, 6);
  }
  std::vector<int> grupos;
  for (std::size_t i = 0; i < nombre.size(); ++i) {
    if (nombre[i] != 'm' && nombre[i] != 'p') continue;
    std::size_t j = i + 1;
    while (j < nombre.size() && EsDigito(nombre[j])) ++j;
    int valor = 0;
    const auto r = std::from_chars(nombre.data() + i + 1, nombre.data() + j, valor);
    if (j > i + 1 && r.ec == std::errc{} && valor >= 1) grupos.push_back(nombre[i] == 'm' ? -valor : valor);
    i = j - 1;
  }
  if (grupos.size() < 2) return std::nullopt;
  return AniosRango{grupos.front(), grupos.back()};
}

AniosRango AniosDelRango(const std::vector<std::string>& nombresArchivo, double inicio, double fin) {
  std::optional<AniosRango> rango;
  for (const std::string& nombre : nombresArchivo) {
    const auto anios = AniosDeNombre(nombre);
    if (!anios) continue;
    if (!rango) {
      rango = anios;
    } else {
      rango->inicio = std::min(rango->inicio, anios->inicio);
      rango->fin = std::max(rango->fin, anios->fin);
    }
  }
  if (rango) return *rango;
  return {AnioDeDiaJuliano(inicio, false), AnioDeDiaJuliano(fin, true)};
}

std::string TextoAnios(const AniosRango& anios) {
  const std::string inicio =
      anios.inicio < 0 ? std::to_string(-anios.inicio) + " BC" : std::to_string(anios.inicio);
  const std::string fin = anios.fin < 0 ? std::to_string(-anios.fin) + " BC" : std::to_string(anios.fin) + " AD";
  return inicio + " " + std::string(kGuionRango) + " " + fin;
}

}  // namespace caelumetra::engine
