// Creating, rewriting and deleting chart lines.

#include <algorithm>

#include "database/campo_sucesos.h"
#include "database/campos_carta.h"
#include "database/cartas.h"
#include "database/desfase_manual.h"
#include "database/linea_datos.h"
#include "database/lineas_por_tipo.h"
#include "database/numeros_archivo.h"
#include "database/separadores.h"
#include "database/texto_campo.h"

namespace caelumetra::database {
namespace {

// Fields of the line of a file without charts, used as the template.
constexpr std::size_t kCamposPlantillaVacia = 10;

// The fields a chart line takes from a TPersona, as Windows-1252 bytes.
struct CamposPersona {
  // ok is true only when every field encoded; mensaje carries the first refusal.
  bool ok = false;
  std::string mensaje;
  std::string nombre;
  std::string apellidos;
  std::string sucesos;
};

// A refusal: ok false, empty fields, the given reason.
CamposPersona Rechazo(std::string mensaje) {
  CamposPersona c;
  c.mensaje = std::move(mensaje);
  return c;
}

// Names are trimmed, then name, surnames, events and the typed offset are checked in that order;
// the first failure is returned, so its message names that field.
CamposPersona Codificar(const TPersona& p) {
  const auto nombre = CampoDeNombre(RecortarBytes(p.Nombre), "El nombre");
  if (!nombre.ok) return Rechazo(nombre.mensaje);
  const auto apellidos = CampoDeNombre(RecortarBytes(p.Apellidos), "Los apellidos");
  if (!apellidos.ok) return Rechazo(apellidos.mensaje);
  auto sucesos = FormatEvents(p.Sucesos);
  if (!sucesos.ok) return Rechazo(sucesos.mensaje);
  if (p.DesfaseManual && !DesfaseGuardable(*p.DesfaseManual)) {
    return Rechazo("El desfase escrito a mano debe ser un número entre -14:59 y 14:59 horas.");
  }
  return {true, {}, nombre.bytes, apellidos.bytes, std::move(sucesos.bytes)};
}

// The fields that both creating and rewriting set from the record.
void FijarCampos(std::vector<std::string>& campos, const TPersona& p, const CamposPersona& c) {
  campos[kCampoNombre] = c.nombre;
  campos[kCampoApellidos] = c.apellidos;
  campos[kCampoLocID] = std::to_string(p.LocID);
  campos[kCampoFechaHora] = FormatNumber(p.ChartDateTime());
  campos[kCampoModoHora] = std::to_string(ModoHoraValido(p.ModoHora));
  campos[kCampoSexo] = std::to_string(p.Sexo);
  campos[kCampoSucesos] = c.sucesos;
  // AnioAC is written only when -1 or less; otherwise the field is left empty.
  campos[kCampoAnioAC] = p.AnioAC <= -1 ? std::to_string(p.AnioAC) : std::string();
  // The typed offset; another program's text in that field stays.
  if (p.DesfaseManual) {
    // The line grows just enough to hold the offset field, padding with empty fields.
    campos.resize(std::max(campos.size(), kCampoDesfaseManual + 1));
    campos[kCampoDesfaseManual] = TextoDesfaseManual(*p.DesfaseManual);
  } else if (campos.size() > kCampoDesfaseManual) {
    // Without a typed offset the field is cleared only when it holds the keyword, valid or
    // damaged; any other text stays.
    const LecturaDesfaseManual antes = LeerDesfaseManual(campos[kCampoDesfaseManual]);
    if (antes.horas || antes.danado) {
      campos[kCampoDesfaseManual].clear();
      // The field was ours alone: the line goes back to its length before it.
      if (campos.size() == kCampoDesfaseManual + 1) campos.pop_back();
    }
  }
}

// The 12 bytes that stand in an empty legacy event field of a new chart.
std::string MarcadorSucesosAntiguos() {
  // One separator, "-1", six separators, "0", two separators: 1 + 2 + 6 + 1 + 2 = 12 bytes.
  const char e = kSeparadorSucesos;
  return std::string(1, e) + "-1" + std::string(6, e) + "0" + std::string(2, e);
}

// New lines take as many fields as the longest chart line already in the file, so they line up
// with the others; with no chart line the 10-field template is used.
std::size_t CamposDeLaPlantilla(const LineasDatos& lineas) {
  std::size_t mayor = 0;
  bool hayCartas = false;
  for (const auto& linea : lineas) {
    if (!EsLineaDeTipo(linea, kTipoCarta)) continue;
    hayCartas = true;
    mayor = std::max(mayor, CamposDeLinea(linea).size());
  }
  return hayCartas ? mayor : kCamposPlantillaVacia;
}

}  // namespace

ResultadoDatos CreateChart(const std::filesystem::path& archivo, const TPersona& persona) {
  const CamposPersona c = Codificar(persona);
  if (!c.ok) return {false, c.mensaje};
  // Encoding happens before ModificarArchivoDatos is called, so a refused record never reaches the
  // file.
  return ModificarArchivoDatos(archivo, [&](LineasDatos& lineas) -> ResultadoDatos {
    // Without a free id the whole edit fails.
    const auto id = SiguienteId(lineas, kTipoCarta);
    if (!id) return {false, "No quedan identificadores libres para cartas en el archivo de datos."};
    // At least kCamposCartaCompleta fields, more when existing charts are longer.
    std::vector<std::string> campos(std::max(kCamposCartaCompleta, CamposDeLaPlantilla(lineas)));
    campos[0] = std::string(1, kTipoCarta);
    campos[kCampoId] = std::to_string(*id);
    campos[kCampoFijo5] = "1";
    campos[kCampoFijo6] = "1";
    FijarCampos(campos, persona, c);
    // Both legacy event fields get the marker, and the previous-events field a single separator.
    campos[kCampoSucesosAntiguos] = MarcadorSucesosAntiguos();
    campos[kCampoCopiaAntiguos] = campos[kCampoSucesosAntiguos];
    campos[kCampoSucesosPrevios] = std::string(1, kSeparadorSucesos);
    InsertarLinea(lineas, kTipoCarta, UnirCampos(campos, kSeparadorCampo));
    return {true, {}, *id};
  });
}

ResultadoDatos UpdateChart(const std::filesystem::path& archivo, std::int32_t id, const TPersona& persona) {
  const CamposPersona c = Codificar(persona);
  if (!c.ok) return {false, c.mensaje};
  return ModificarArchivoDatos(archivo, [&](LineasDatos& lineas) -> ResultadoDatos {
    const std::size_t i = BuscarLineaPorId(lineas, kTipoCarta, id, kCamposCartaLegible);
    // A chart that is not found gives NoExiste's refusal and leaves the file as it was.
    if (i == kNoEncontrada) return NoExiste("la carta", id);
    auto campos = CamposDeLinea(lineas[i]);
    // Short lines are padded to a complete chart; fields beyond it are kept as they were.
    campos.resize(std::max(campos.size(), kCamposCartaCompleta));
    FijarCampos(campos, persona, c);
    // Rewriting empties the legacy event field, where creating fills it with the marker.
    campos[kCampoSucesosAntiguos].clear();
    lineas[i] = UnirCampos(campos, kSeparadorCampo);
    return {true, {}, id};
  });
}

ResultadoDatos DeleteChart(const std::filesystem::path& archivo, std::int32_t id) {
  return ModificarArchivoDatos(archivo, [id](LineasDatos& lineas) -> ResultadoDatos {
    const std::size_t i = BuscarLineaPorId(lineas, kTipoCarta, id, 2);
    if (i == kNoEncontrada) return NoExiste("la carta", id);
    // Deleting removes the whole line, found by type and id alone.
    lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(i));
    return {true, {}, id};
  });
}

}  // namespace caelumetra::database
