// Reading one chart line into a TPersona.

#include <algorithm>
#include <cmath>

#include "database/campo_sucesos.h"
#include "database/campos_carta.h"
#include "database/cartas.h"
#include "database/linea_datos.h"
#include "database/lineas_por_tipo.h"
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

void LugarDeNacimiento(const TAgeLocationList& lugares, TPersona& p) {
  TAgeLocation lugar;
  if (!lugares.FindPlaceById(p.LocID, lugar)) return;
  p.Pais = lugar.Pais;
  p.Lugar = lugar.Lugar;
  p.TZGra = static_cast<std::int32_t>(std::trunc(lugar.TZ));
  p.TZMin = static_cast<std::int32_t>(std::lround(std::fabs(lugar.TZ - std::trunc(lugar.TZ)) * 60.0));
}

}  // namespace

bool LeerPersona(const LineasDatos& lineas, std::int32_t id, const TAgeLocationList& lugares, TPersona& persona) {
  const std::size_t i = BuscarLineaPorId(lineas, kTipoCarta, id, kCamposCartaLegible);
  if (i == kNoEncontrada) return false;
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
  const std::int32_t anio = LeerEntero(campos[kCampoAnioAC], 0);
  p.AnioAC = anio <= -1 ? anio : 0;
  LugarDeNacimiento(lugares, p);
  persona = std::move(p);
  return true;
}

ResultadoDatos ReadChart(const std::filesystem::path& archivo, std::int32_t id, const TAgeLocationList& lugares,
                         TPersona& persona) {
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  if (!lectura.ok) return {false, lectura.mensaje};
  if (!LeerPersona(lectura.lineas, id, lugares, persona)) return NoExiste("la carta", id);
  return {true, {}, id};
}

}  // namespace caelumetra::database
