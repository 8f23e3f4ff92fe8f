#include "database/lugares.h"

#include <cmath>
#include <map>

#include "chart/validar_lugar.h"
#include "database/cartas.h"
#include "database/linea_datos.h"
#include "database/lineas_por_tipo.h"
#include "database/numeros_archivo.h"
#include "database/paises.h"
#include "database/reparacion_longitud.h"
#include "database/separadores.h"
#include "database/texto_campo.h"
#include "database/zona_historica.h"

namespace caelumetra::database {
namespace {

constexpr char kPais = 'P';
constexpr char kLugar = 'L';
constexpr std::size_t kCamposPaisUsable = 3;
constexpr std::size_t kCamposLugarUsable = 8;
constexpr std::size_t kCampoZonaIana = 8;
constexpr double kZonaMaxima = 15.0;

struct LineaLugar {
  bool ok = false;
  std::string mensaje;
  std::string nombre;     // Windows-1252
  std::int32_t pais = -1;  // country id
};

bool EnRango(double v, double limite) { return std::isfinite(v) && std::fabs(v) <= limite; }

// The zone and coordinates of a place line.
TAgeLocation NumerosDeLugar(const std::vector<std::string>& campos) {
  TAgeLocation l;
  l.TZ = LeerNumeroEstricto(campos[5]);
  l.Lat = LeerNumeroEstricto(campos[6]);
  l.Lon = LeerNumeroEstricto(campos[7]);
  return l;
}

LineaLugar Rechazo(std::string mensaje) {
  LineaLugar l;
  l.mensaje = std::move(mensaje);
  return l;
}

// Checks the record and resolves its country in the lines.
LineaLugar Validar(const LineasDatos& lineas, const TAgeLocation& l) {
  const std::string error = ValidarLugar(l);
  if (!error.empty()) return Rechazo(error);
  const std::int32_t pais = IdDePais(lineas, l.Pais);
  if (pais < 0) {
    return Rechazo("El país \"" + std::string(RecortarBytes(l.Pais)) + "\" no existe en el archivo de datos.");
  }
  return {true, {}, CampoDeNombre(RecortarBytes(l.Lugar), "El nombre del lugar").bytes, pais};
}

std::string TextoLineaLugar(std::int32_t id, const LineaLugar& v, const TAgeLocation& l) {
  const std::string sep(1, kSeparadorCampo);
  return std::string(1, kLugar) + sep + std::to_string(id) + sep + v.nombre + sep + std::to_string(v.pais) + sep +
         "0" + sep + FormatNumber(l.TZ) + sep + FormatNumber(l.Lat) + sep + FormatNumber(l.Lon) + sep + l.ZonaIana + sep;
}

}  // namespace

std::string ValidarLugar(const TAgeLocation& l) {
  const std::string_view nombre = RecortarBytes(l.Lugar);
  if (nombre.empty()) return "Indique el nombre del lugar.";
  const auto campo = CampoDeNombre(nombre, "El nombre del lugar");
  if (!campo.ok) return campo.mensaje;
  if (!l.ZonaIana.empty() && !ZonaExiste(l.ZonaIana)) {
    return "Zona horaria IANA desconocida: \"" + l.ZonaIana + "\".";
  }
  // A pole is refused when the place is entered, not only when a chart of it
  // is computed.
  if (EnRango(l.Lat, 90.0)) {
    if (const auto polo = chart::ErrorDeLatitud(l.Lat)) return *polo;
  }
  return DefectoNumericoDeLugar(l);
}

std::string DefectoNumericoDeLugar(const TAgeLocation& l) {
  if (!EnRango(l.Lat, 90.0)) return "La latitud debe estar entre -90 y 90 grados.";
  if (!EnRango(l.Lon, 180.0)) return "La longitud debe estar entre -180 y 180 grados.";
  if (!(std::isfinite(l.TZ) && std::fabs(l.TZ) < kZonaMaxima)) {
    return "La zona horaria debe estar entre -14:59 y 14:59 horas.";
  }
  return {};
}

std::string LugarRechazado(const LineasDatos& lineas, std::int32_t id) {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (!EsLineaDeTipo(lineas[i], kLugar)) continue;
    const auto campos = CamposDeLinea(lineas[i]);
    if (campos.size() < kCamposLugarUsable || !EsEntero(campos[1]) || LeerEntero(campos[1], 0) != id) continue;
    const std::string defecto = DefectoNumericoDeLugar(NumerosDeLugar(campos));
    if (defecto.empty()) return {};
    return "Línea " + std::to_string(i + 1) + " del archivo de datos (lugar " + std::to_string(id) + "): " + defecto;
  }
  return {};
}

void CargarLugares(const LineasDatos& lineas, TAgeLocationList& lugares) {
  lugares.Clear();
  std::map<std::int32_t, std::string> paises;
  for (const auto& linea : lineas) {
    if (!EsLineaDeTipo(linea, kPais)) continue;
    const auto campos = CamposDeLinea(linea);
    if (campos.size() >= kCamposPaisUsable && EsEntero(campos[1])) {
      paises[LeerEntero(campos[1], 0)] = TextoDeCampo(campos[2]);
    }
  }
  for (const auto& linea : lineas) {
    if (!EsLineaDeTipo(linea, kLugar)) continue;
    const auto campos = CamposDeLinea(linea);
    if (campos.size() < kCamposLugarUsable || !EsEntero(campos[1])) continue;
    TAgeLocation l;
    l.LocID = LeerEntero(campos[1], 0);
    l.Lugar = TextoDeCampo(campos[2]);
    const auto pais = paises.find(LeerEntero(campos[3], 0));
    if (pais != paises.end()) l.Pais = pais->second;
    const TAgeLocation numeros = NumerosDeLugar(campos);
    if (!DefectoNumericoDeLugar(numeros).empty()) continue;
    l.TZ = numeros.TZ;
    l.Lat = numeros.Lat;
    l.Lon = numeros.Lon;
    // Another program may have left something else in that field.
    if (campos.size() > kCampoZonaIana) {
      const std::string zona(RecortarBytes(campos[kCampoZonaIana]));
      if (ZonaExiste(zona)) l.ZonaIana = zona;
    }
    lugares.Add(LongitudeSignRepair(l));
  }
}

ResultadoDatos LoadPlaces(const std::filesystem::path& archivo, TAgeLocationList& lugares) {
  lugares.Clear();
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  if (!lectura.ok) return {false, lectura.mensaje};
  CargarLugares(lectura.lineas, lugares);
  return {true, {}};
}

ResultadoDatos AddPlace(const std::filesystem::path& archivo, TAgeLocation& lugar) {
  const ResultadoDatos r = ModificarArchivoDatos(archivo, [&lugar](LineasDatos& lineas) -> ResultadoDatos {
    const LineaLugar v = Validar(lineas, lugar);
    if (!v.ok) return {false, v.mensaje};
    const auto id = SiguienteId(lineas, kLugar);
    if (!id) return {false, "No quedan identificadores libres para lugares en el archivo de datos."};
    InsertarLinea(lineas, kLugar, TextoLineaLugar(*id, v, lugar));
    return {true, {}, *id};
  });
  if (r.ok) lugar.LocID = r.id;
  return r;
}

ResultadoDatos UpdatePlace(const std::filesystem::path& archivo, const TAgeLocation& lugar) {
  if (lugar.LocID < 0) return {false, "El lugar no tiene un identificador válido."};
  return ModificarArchivoDatos(archivo, [&lugar](LineasDatos& lineas) -> ResultadoDatos {
    const LineaLugar v = Validar(lineas, lugar);
    if (!v.ok) return {false, v.mensaje};
    const std::size_t i = BuscarLineaPorId(lineas, kLugar, lugar.LocID, 2);
    if (i == kNoEncontrada) return NoExiste("el lugar", lugar.LocID);
    lineas[i] = TextoLineaLugar(lugar.LocID, v, lugar);
    return {true, {}, lugar.LocID};
  });
}

ResultadoDatos DeletePlace(const std::filesystem::path& archivo, std::int32_t id) {
  return ModificarArchivoDatos(archivo, [id](LineasDatos& lineas) -> ResultadoDatos {
    const auto usuarias = CartasQueUsanLugar(lineas, id);
    if (!usuarias.empty()) {
      return {false, "No se puede borrar el lugar porque lo usan " + std::to_string(usuarias.size()) +
                         (usuarias.size() == 1 ? " carta" : " cartas") +
                         " (lugar de nacimiento o suceso guardado)."};
    }
    const std::size_t i = BuscarLineaPorId(lineas, kLugar, id, 2);
    if (i == kNoEncontrada) return NoExiste("el lugar", id);
    lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(i));
    return {true, {}, id};
  });
}

}  // namespace caelumetra::database
