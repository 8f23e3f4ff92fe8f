#include "database/sucesos_carta.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "base/fecha_hora.h"
#include "database/busqueda_lugares.h"
#include "database/campo_sucesos.h"
#include "database/cartas.h"
#include "database/estado_panel_suceso.h"
#include "database/fecha_entrada.h"
#include "database/grados_dms.h"
#include "database/lugares.h"
#include "database/paises.h"
#include "database/zona_horaria.h"
#include "platform/bloqueo_archivo.h"

namespace caelumetra::database {
namespace {

constexpr std::string_view kNacimiento = "Nacimiento";

std::string Recortado(std::string_view t) {
  const auto a = t.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return std::string(t.substr(a, t.find_last_not_of(" \t") - a + 1));
}

bool EsNacimiento(const std::string& texto) {
  const std::string t = Recortado(texto);
  return t.size() == kNacimiento.size() &&
         std::equal(t.begin(), t.end(), kNacimiento.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

std::string TextoDia(double dia) {
  const base::FechaHora f = base::DecodificarFecha(dia);
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2d.%.2d.%.4d", f.dia, f.mes, static_cast<int>(f.anio));
  return texto;
}

// Reads chart `id` under the file's lock, lets `cambio` change its events
// and writes it back.
ResultadoDatos CambiarSucesos(const std::filesystem::path& archivo, std::int32_t id,
                              const std::function<ResultadoDatos(TPersonaEventList&)>& cambio) {
  const platform::BloqueoArchivo bloqueo(archivo);
  if (!bloqueo.Tomado()) return {false, bloqueo.Mensaje()};
  TAgeLocationList lugares;
  const ResultadoDatos cargados = LoadPlaces(archivo, lugares);
  if (!cargados.ok) return cargados;
  TPersona persona;
  const ResultadoDatos leida = ReadChart(archivo, id, lugares, persona);
  if (!leida.ok) return leida;
  const ResultadoDatos r = cambio(persona.Sucesos);
  if (!r.ok) return r;
  return UpdateChart(archivo, id, persona);
}

ResultadoDatos NoGuardable(const std::string& defecto) {
  return {false, "El suceso no se puede guardar: " + defecto + "."};
}

ResultadoDatos NoEsta() {
  return {false, "El suceso ya no está en el archivo de datos: otra copia del programa lo cambió o lo borró. "
                 "Cierre la lista de sucesos y vuelva a abrirla."};
}

}  // namespace

double DiaDeSuceso(const TPersonaEvent& s) {
  TSucesoPanelState e;
  if (s.Tipo == 2 && LeerEstado(s.Estado, e)) {
    if (const auto f = LeerTextoFecha(e.Fecha)) {
      if (const auto v = base::CodificarFechaHora({f->anio, f->mes, f->dia, HoraDelDia(e), e.Min, e.Seg, e.MSeg})) {
        return *v;
      }
    }
  }
  return s.FechaHora;
}

std::vector<EntradaSuceso> ListaDeSucesos(const TPersona& p) {
  std::vector<EntradaSuceso> lista;
  for (const TPersonaEvent& s : p.Sucesos) {
    const double dia = DiaDeSuceso(s);
    lista.push_back({s, false, dia, dia != 0 ? TextoDia(dia) + "  " + s.Suceso : s.Suceso});
  }
  if (p.HasBirthData() && p.AnioAC == 0) {
    const double nacimiento = p.ChartDateTime();
    const bool yaEsta = std::any_of(lista.begin(), lista.end(), [&](const EntradaSuceso& e) {
      return EsNacimiento(e.suceso.Suceso) && std::floor(e.dia) == std::floor(nacimiento);
    });
    if (!yaEsta) {
      TPersonaEvent s;
      s.Suceso = std::string(kNacimiento);
      s.FechaHora = nacimiento;
      s.LocID = p.LocID;
      // The birth's moment is read as the chart's: its typed offset, and
      // none at all for a time entered in universal time.
      s.DesfaseManual = p.ModoHora == kModoHoraUniversal ? std::optional<double>(0.0) : p.DesfaseManual;
      lista.push_back({s, true, nacimiento, TextoDia(nacimiento) + "  " + s.Suceso});
    }
  }
  std::stable_sort(lista.begin(), lista.end(), [](const EntradaSuceso& a, const EntradaSuceso& b) { return a.dia > b.dia; });
  return lista;
}

std::string TextoCuentaSucesos(std::size_t n) { return std::to_string(n) + (n == 1 ? " suceso" : " sucesos"); }

bool MismoSuceso(const TPersonaEvent& a, const TPersonaEvent& b) {
  // A typed offset read damaged is a non-number, the same on both sides.
  const bool mismoDesfase = a.DesfaseManual.has_value() == b.DesfaseManual.has_value() &&
                            (!a.DesfaseManual || *a.DesfaseManual == *b.DesfaseManual ||
                             (std::isnan(*a.DesfaseManual) && std::isnan(*b.DesfaseManual)));
  return a.Suceso == b.Suceso && a.FechaHora == b.FechaHora && a.LocID == b.LocID && a.Tipo == b.Tipo &&
         a.Marca == b.Marca && a.Estado == b.Estado && mismoDesfase;
}

void AsentarLugarDeSuceso(const std::filesystem::path& archivo, TPersonaEvent& s) {
  if (s.Tipo != 2) return;
  if (s.LocID <= 0) {
    TSucesoPanelState e;
    if (!LeerEstado(s.Estado, e)) return;
    const double lat = DmsToDegrees({e.LatDeg, e.LatMin, e.LatSeg, 0}, e.LatS);
    const double lon = DmsToDegrees({e.LonDeg, e.LonMin, e.LonSeg, 0}, e.LonE);
    if (const auto cerca = FindPlaceNear(archivo, lat, lon, kToleranciaLugarSuceso)) {
      s.LocID = cerca->LocID;
    } else {
      TAgeLocation nuevo;
      const std::string pais = Recortado(e.Pais);
      nuevo.Pais = pais.empty() || pais == "*" ? "Sin país" : pais;
      nuevo.Lugar = !Recortado(e.Lugar).empty() ? Recortado(e.Lugar)
                                                : (!Recortado(s.Suceso).empty() ? Recortado(s.Suceso) : "Suceso");
      nuevo.Lat = lat;
      nuevo.Lon = lon;
      nuevo.TZ = OffsetDeCarta(e.TZGra, e.TZMin);
      if (FindCountryId(archivo, nuevo.Pais) < 0 && !AddCountry(archivo, nuevo.Pais).ok) return;
      if (!AddPlace(archivo, nuevo).ok) return;
      s.LocID = nuevo.LocID;
    }
  }
  s.Tipo = 1;
  s.Marca = 1;
  s.Estado.clear();
}

ResultadoDatos AgregarSuceso(const std::filesystem::path& archivo, std::int32_t id, const TPersonaEvent& suceso) {
  if (const std::string defecto = DefectoDeSuceso(suceso); !defecto.empty()) return NoGuardable(defecto);
  return CambiarSucesos(archivo, id, [&](TPersonaEventList& sucesos) {
    sucesos.push_back(suceso);
    return ResultadoDatos{true, {}, static_cast<std::int32_t>(sucesos.size()) - 1};
  });
}

ResultadoDatos ReemplazarSuceso(const std::filesystem::path& archivo, std::int32_t id, const TPersonaEvent& original,
                                const TPersonaEvent& nuevo) {
  if (const std::string defecto = DefectoDeSuceso(nuevo); !defecto.empty()) return NoGuardable(defecto);
  return CambiarSucesos(archivo, id, [&](TPersonaEventList& sucesos) {
    const auto it = std::find_if(sucesos.begin(), sucesos.end(), [&](const TPersonaEvent& s) { return MismoSuceso(s, original); });
    if (it == sucesos.end()) return NoEsta();
    *it = nuevo;
    return ResultadoDatos{true, {}, static_cast<std::int32_t>(it - sucesos.begin())};
  });
}

ResultadoDatos BorrarSuceso(const std::filesystem::path& archivo, std::int32_t id, const TPersonaEvent& original) {
  return CambiarSucesos(archivo, id, [&](TPersonaEventList& sucesos) {
    const auto it = std::find_if(sucesos.begin(), sucesos.end(), [&](const TPersonaEvent& s) { return MismoSuceso(s, original); });
    if (it == sucesos.end()) return NoEsta();
    sucesos.erase(it);
    return ResultadoDatos{true, {}, id};
  });
}

}  // namespace caelumetra::database
