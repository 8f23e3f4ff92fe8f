#include "database/paises.h"

#include "database/comparacion_texto.h"
#include "database/linea_datos.h"
#include "database/lineas_por_tipo.h"
#include "database/separadores.h"
#include "database/texto_campo.h"

namespace caelumetra::database {
namespace {

constexpr char kPais = 'P';
constexpr char kLugar = 'L';
constexpr std::size_t kCamposPais = 3;

struct NombrePais {
  bool ok = false;
  std::string bytes;
  std::string mensaje;
};

NombrePais ValidarNombre(std::string_view nombre) {
  const std::string recortado(RecortarBytes(nombre));
  if (recortado.empty()) return {false, {}, "Indique el nombre del país."};
  const auto campo = CampoDeNombre(recortado, "El nombre del país");
  return {campo.ok, campo.bytes, campo.mensaje};
}

std::string LineaPais(std::int32_t id, const std::string& nombre) {
  const char sep = kSeparadorCampo;
  return std::string(1, kPais) + sep + std::to_string(id) + sep + nombre + sep;
}

bool PaisEnUso(const LineasDatos& lineas, std::int32_t id) {
  for (const auto& linea : lineas) {
    if (!EsLineaDeTipo(linea, kLugar)) continue;
    const auto campos = CamposDeLinea(linea);
    if (campos.size() > 3 && LeerEntero(campos[3], 0) == id) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> NombresDePaises(const LineasDatos& lineas) {
  std::vector<std::string> nombres;
  for (const auto& linea : lineas) {
    if (!EsLineaDeTipo(linea, kPais)) continue;
    const auto campos = CamposDeLinea(linea);
    if (campos.size() < kCamposPais) continue;
    std::string nombre = TextoDeCampo(campos[2]);
    if (!nombre.empty()) AnadirSinRepetir(nombres, std::move(nombre));
  }
  OrdenarSinMayusculas(nombres);
  return nombres;
}

ResultadoDatos ListCountryNames(const std::filesystem::path& archivo, std::vector<std::string>& nombres) {
  nombres.clear();
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  if (!lectura.ok) return {false, lectura.mensaje};
  nombres = NombresDePaises(lectura.lineas);
  return {true, {}};
}

std::int32_t IdDePais(const LineasDatos& lineas, std::string_view nombre) {
  const std::string_view buscado = RecortarBytes(nombre);
  for (const auto& linea : lineas) {
    if (!EsLineaDeTipo(linea, kPais)) continue;
    const auto campos = CamposDeLinea(linea);
    if (campos.size() >= kCamposPais && EsEntero(campos[1]) && IgualesSinMayusculas(TextoDeCampo(campos[2]), buscado)) {
      return LeerEntero(campos[1], -1);
    }
  }
  return -1;
}

std::int32_t FindCountryId(const std::filesystem::path& archivo, std::string_view nombre) {
  const LecturaDatos lectura = LeerArchivoDatos(archivo);
  return lectura.ok ? IdDePais(lectura.lineas, nombre) : -1;
}

ResultadoDatos AddCountry(const std::filesystem::path& archivo, std::string_view nombre) {
  const NombrePais n = ValidarNombre(nombre);
  if (!n.ok) return {false, n.mensaje};
  return ModificarArchivoDatos(archivo, [&n](LineasDatos& lineas) -> ResultadoDatos {
    const auto id = SiguienteId(lineas, kPais);
    if (!id) return {false, "No quedan identificadores libres para países en el archivo de datos."};
    InsertarLinea(lineas, kPais, LineaPais(*id, n.bytes));
    return {true, {}, *id};
  });
}

ResultadoDatos RenameCountry(const std::filesystem::path& archivo, std::int32_t id, std::string_view nombre) {
  const NombrePais n = ValidarNombre(nombre);
  if (!n.ok) return {false, n.mensaje};
  return ModificarArchivoDatos(archivo, [&](LineasDatos& lineas) -> ResultadoDatos {
    const std::size_t i = BuscarLineaPorId(lineas, kPais, id, 2);
    if (i == kNoEncontrada) return NoExiste("el país", id);
    lineas[i] = LineaPais(id, n.bytes);
    return {true, {}, id};
  });
}

ResultadoDatos DeleteCountry(const std::filesystem::path& archivo, std::int32_t id) {
  return ModificarArchivoDatos(archivo, [id](LineasDatos& lineas) -> ResultadoDatos {
    if (PaisEnUso(lineas, id)) {
      return {false, "No se puede borrar el país porque hay lugares geográficos de ese país."};
    }
    const std::size_t i = BuscarLineaPorId(lineas, kPais, id, 2);
    if (i == kNoEncontrada) return NoExiste("el país", id);
    lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(i));
    return {true, {}, id};
  });
}

}  // namespace caelumetra::database
