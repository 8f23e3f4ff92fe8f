// Reading one chart line into a TPersona.

#include <algorithm>
#include <cmath>

#include "database/campo_sucesos.h"
#include "database/campos_carta.h"
#include "database/cartas.h"
#include "database/desfase_manual.h"
#include "database/estado_panel_suceso.h"
#include "database/linea_datos.h"
#include "database/lineas_por_tipo.h"
#include "database/lugares.h"
#include "database/nacimiento_persona.h"
#include "database/numeros_archivo.h"
#include "database/separadores.h"
#include "database/texto_campo.h"

namespace caelumetra::database {
namespace {

TPersonaEventList SucesosDeCampos(const std::vector<std::string>& campos) {
  std::string_view campo = campos[kCampoSucesos];
  if (RecortarBytes(campo).empty() && campos[kCampoSucesosPrevios].find(kSeparadorCamposSuceso) != std::string::npos) {
    campo = campos[kCampoSucesosPrevios];
  }
  TPersonaEventList sucesos = ParseEvents(campo);
  FusionarSucesosAntiguos(sucesos, LeerSucesosAntiguos(campos[kCampoSucesosAntiguos]));
  return sucesos;
}

// Every event whose panel state has a number out of range, or whose typed
// offset cannot be read: the chart is read without using them, and they
// stay in its list so that they can be deleted or corrected.
std::vector<std::string> DefectosDeSucesos(const TPersonaEventList& sucesos) {
  std::vector<std::string> defectos;
  for (std::size_t i = 0; i < sucesos.size(); ++i) {
    const std::string defecto = DefectoDeSuceso(sucesos[i]);
    if (!defecto.empty()) {
      defectos.push_back("El suceso " + std::to_string(i) + " (\"" + sucesos[i].Suceso + "\") está dañado: " + defecto +
                         ".");
    }
  }
  return defectos;
}

// The names and offset of the birth place; the reason when the place's
// numbers cannot be used (its line was left out, or a list built by other
// means holds them).
std::string LugarDeNacimiento(const LineasDatos& lineas, const TAgeLocationList& lugares, TPersona& p) {
  TAgeLocation lugar;
  if (!lugares.FindPlaceById(p.LocID, lugar)) return LugarRechazado(lineas, p.LocID);
  const std::string defecto = DefectoNumericoDeLugar(lugar);
  if (!defecto.empty()) return "Lugar " + std::to_string(p.LocID) + ": " + defecto;
  p.Pais = lugar.Pais;
  p.Lugar = lugar.Lugar;
  p.TZGra = static_cast<std::int32_t>(std::trunc(lugar.TZ));
  p.TZMin = static_cast<std::int32_t>(std::lround(std::fabs(lugar.TZ - std::trunc(lugar.TZ)) * 60.0));
  return {};
}

LecturaPersona Rechazada(std::size_t linea, std::int32_t id, const std::string& defecto) {
  return {false, true,
          "La carta " + std::to_string(id) + " (línea " + std::to_string(linea + 1) +
              " del archivo de datos) no se puede leer. " + defecto,
          {}};
}

}  // namespace

LecturaPersona LeerPersona(const LineasDatos& lineas, std::int32_t id, const TAgeLocationList& lugares,
                           TPersona& persona) {
  const std::size_t i = BuscarLineaPorId(lineas, kTipoCarta, id, kCamposCartaLegible);
  if (i == kNoEncontrada) return {false, false, NoExiste("la carta", id).mensaje, {}};
  auto campos = CamposDeLinea(lineas[i]);
  campos.resize(std::max(campos.size(), kCamposCartaCompleta));
  TPersona p;
  p.Nombre = TextoDeCampo(campos[kCampoNombre]);
  p.Apellidos = TextoDeCampo(campos[kCampoApellidos]);
  p.LocID = LeerEntero(campos[kCampoLocID], -1);
  p.Sexo = LeerEntero(campos[kCampoSexo], 1);
  const double fechaHora = ParseNumber(campos[kCampoFechaHora]);
  if (fechaHora != 0) DividirFechaHora(fechaHora, p.Fecha, p.Hora);
  p.ModoHora = ModoHoraValido(LeerEntero(campos[kCampoModoHora], kModoHoraLocal));
  p.Sucesos = SucesosDeCampos(campos);
  std::vector<std::string> avisos = DefectosDeSucesos(p.Sucesos);
  const LecturaDesfaseManual desfase = LeerDesfaseManual(CampoO(campos, kCampoDesfaseManual));
  p.DesfaseManual = desfase.horas;
  if (desfase.danado) {
    avisos.push_back("El desfase escrito a mano de la carta no se puede leer (campo 16 de su línea); se usa el "
                     "del lugar.");
  }
  const std::int32_t anio = LeerEntero(campos[kCampoAnioAC], 0);
  if (anio < kAnioAstronomicoMinimo) {
    return Rechazada(i, id, "El año astronómico " + std::to_string(anio) + " es anterior a " +
                                std::to_string(kAnioAstronomicoMinimo) + ".");
  }
  p.AnioAC = anio <= -1 ? anio : 0;
  if (const std::string defecto = LugarDeNacimiento(lineas, lugares, p); !defecto.empty()) {
    return Rechazada(i, id, defecto);
  }
  persona = std::move(p);
  LecturaPersona r{true, true, {}, {}};
  for (std::string& aviso : avisos) {
    r.avisos.push_back("Carta " + std::to_string(id) + " (línea " + std::to_string(i + 1) + "): " + aviso);
  }
  return r;
}

ResultadoDatos ReadChart(const std::filesystem::path& archivo, std::int32_t id, const TAgeLocationList& lugares,
                         TPersona& persona) {
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  if (!lectura.ok) return {false, lectura.mensaje};
  const LecturaPersona r = LeerPersona(lectura.lineas, id, lugares, persona);
  if (!r.ok) return {false, r.mensaje};
  return {true, {}, id};
}

}  // namespace caelumetra::database
