#include "assistant/formato_asistente.h"

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "assistant/lineas_texto.h"

namespace caelumetra::assistant {
namespace {

constexpr std::string_view kFinRegistro = "###";
constexpr std::string_view kDescInicio = "DESC_BEGIN";
constexpr std::string_view kDescFin = "DESC_END";
constexpr std::string_view kEmoInicio = "EMO_BEGIN";
constexpr std::string_view kEmoFin = "EMO_END";
constexpr std::string_view kMarcadores[] = {kDescInicio, kDescFin, kEmoInicio, kEmoFin};
constexpr char kEscape = '\\';

// Without the characters up to the blank at both ends (line ends, tabs and
// other control characters included), as the file's texts are kept.
std::string_view RecortarTexto(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
  return t;
}

// A marker behind any number of backslashes (none included).
bool EsMarcadorEscapable(std::string_view linea) {
  while (!linea.empty() && linea.front() == kEscape) linea.remove_prefix(1);
  for (std::string_view m : kMarcadores) {
    if (linea == m) return true;
  }
  return false;
}

std::string_view Desescapar(std::string_view linea) {
  return (!linea.empty() && linea.front() == kEscape && EsMarcadorEscapable(linea)) ? linea.substr(1) : linea;
}

// A first line that reading would trim (blank, or blanks in front), behind
// any number of backslashes (none included).
bool EsPrimeraLineaEscapable(std::string_view linea) {
  while (!linea.empty() && linea.front() == kEscape) linea.remove_prefix(1);
  return linea.empty() || static_cast<unsigned char>(linea.front()) <= ' ';
}

std::int32_t OrdenDeTexto(std::string_view texto) {
  texto = RecortarTexto(texto);
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  std::int32_t valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (error != std::errc() || fin != texto.data() + texto.size()) return 0;
  return valor;
}

// The block's lines joined and trimmed; a first line written with a
// backslash in front to survive the trimming gets it back as it was.
std::string UnirLineas(const std::vector<std::string_view>& lineas) {
  std::string texto;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (i > 0) texto += "\r\n";
    texto += lineas[i];
  }
  std::string recortado(RecortarTexto(texto));
  const std::string_view primera = std::string_view(recortado).substr(0, recortado.find_first_of("\r\n"));
  if (!primera.empty() && primera.front() == kEscape && EsPrimeraLineaEscapable(primera)) recortado.erase(0, 1);
  return recortado;
}

// The record being read: every key it has seen so far.
struct RegistroEnCurso {
  std::string tabla, nombre, rige, metal, color, glandula, planeta, signo, dignidad;
  std::int32_t orden = 0;
  std::vector<std::string_view> descripcion, emociones;

  void Guardar(ContenidoAsistente& c) const {
    if (tabla == "Planeta") {
      c.Planetas.push_back({nombre, orden, rige, metal, color, glandula, UnirLineas(descripcion), UnirLineas(emociones)});
    } else if (tabla == "PlanetaSigno") {
      c.PlanetasSignos.push_back({planeta, signo, orden, dignidad, UnirLineas(descripcion)});
    } else if (EsTablaCategoria(tabla)) {
      c.Categorias.push_back({tabla, nombre, orden, UnirLineas(descripcion)});
    }
  }

  void Campo(std::string_view clave, std::string_view valor) {
    if (clave == "TABLA") tabla = valor;
    else if (clave == "NOMBRE") nombre = valor;
    else if (clave == "ORDEN") orden = OrdenDeTexto(valor);
    else if (clave == "RIGE") rige = valor;
    else if (clave == "METAL") metal = valor;
    else if (clave == "COLOR") color = valor;
    else if (clave == "GLANDULA") glandula = valor;
    else if (clave == "PLANETA") planeta = valor;
    else if (clave == "SIGNO") signo = valor;
    else if (clave == "DIGNIDAD") dignidad = valor;
  }
};

void AnadirBloque(std::string& salida, std::string_view nombre, std::string_view texto) {
  if (RecortarTexto(texto).empty()) return;
  salida.append(nombre).append("_BEGIN\r\n");
  bool primera = true;
  for (std::string_view linea : LineasDeTexto(texto)) {
    if (EsMarcadorEscapable(linea) || (primera && EsPrimeraLineaEscapable(linea))) salida += kEscape;
    salida.append(linea).append("\r\n");
    primera = false;
  }
  salida.append(nombre).append("_END\r\n");
}

void AnadirCampo(std::string& salida, std::string_view clave, std::string_view valor) {
  salida.append(clave).append("=").append(valor).append("\r\n");
}

bool TieneSalto(std::string_view t) { return t.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

bool EsTablaCategoria(std::string_view tabla) {
  for (std::string_view t : kTablasCategoria) {
    if (t == tabla) return true;
  }
  return false;
}

ContenidoAsistente LeerContenidoAsistente(std::string_view texto) {
  ContenidoAsistente contenido;
  RegistroEnCurso registro;
  // The block being read: its lines and its end marker.
  std::vector<std::string_view>* bloque = nullptr;
  std::string_view finBloque;
  for (std::string_view linea : LineasDeTexto(texto)) {
    if (bloque) {
      if (linea == finBloque) {
        bloque = nullptr;
      } else {
        bloque->push_back(Desescapar(linea));
      }
    } else if (linea == kFinRegistro) {
      registro.Guardar(contenido);
      registro = {};
    } else if (linea.starts_with(kFinRegistro)) {
      continue;  // a comment
    } else if (linea == kDescInicio) {
      bloque = &registro.descripcion;
      finBloque = kDescFin;
    } else if (linea == kEmoInicio) {
      bloque = &registro.emociones;
      finBloque = kEmoFin;
    } else if (const auto igual = linea.find('='); igual != std::string_view::npos) {
      registro.Campo(linea.substr(0, igual), linea.substr(igual + 1));
    }
  }
  registro.Guardar(contenido);
  return contenido;
}

std::string TextoAsistente(const ContenidoAsistente& c) {
  std::string s = "### Asistente Astrologico - Sistema ZK (guardado desde el editor)\r\n";
  for (const TAsistentePlaneta& p : c.Planetas) {
    AnadirCampo(s, "TABLA", "Planeta");
    AnadirCampo(s, "NOMBRE", p.Nombre);
    AnadirCampo(s, "ORDEN", std::to_string(p.Orden));
    AnadirCampo(s, "RIGE", p.Rige);
    AnadirCampo(s, "METAL", p.Metal);
    AnadirCampo(s, "COLOR", p.Color);
    AnadirCampo(s, "GLANDULA", p.Glandula);
    AnadirBloque(s, "DESC", p.Descripcion);
    AnadirBloque(s, "EMO", p.Emociones);
    s += "###\r\n";
  }
  for (const TAsistentePlanetaSigno& p : c.PlanetasSignos) {
    AnadirCampo(s, "TABLA", "PlanetaSigno");
    AnadirCampo(s, "PLANETA", p.Planeta);
    AnadirCampo(s, "SIGNO", p.Signo);
    AnadirCampo(s, "ORDEN", std::to_string(p.Orden));
    if (!p.Dignidad.empty()) AnadirCampo(s, "DIGNIDAD", p.Dignidad);
    AnadirBloque(s, "DESC", p.Descripcion);
    s += "###\r\n";
  }
  for (const TAsistenteCategoria& k : c.Categorias) {
    AnadirCampo(s, "TABLA", k.Tabla);
    AnadirCampo(s, "NOMBRE", k.Nombre);
    AnadirCampo(s, "ORDEN", std::to_string(k.Orden));
    AnadirBloque(s, "DESC", k.Descripcion);
    s += "###\r\n";
  }
  return s;
}

std::string CampoConSaltoDeLinea(const ContenidoAsistente& c) {
  for (const TAsistentePlaneta& p : c.Planetas) {
    for (const auto& [clave, valor] : {std::pair{"NOMBRE", &p.Nombre}, {"RIGE", &p.Rige}, {"METAL", &p.Metal},
                                       {"COLOR", &p.Color}, {"GLANDULA", &p.Glandula}}) {
      if (TieneSalto(*valor)) return std::string(clave) + " del planeta \"" + p.Nombre + "\"";
    }
  }
  for (const TAsistentePlanetaSigno& p : c.PlanetasSignos) {
    for (const auto& [clave, valor] :
         {std::pair{"PLANETA", &p.Planeta}, {"SIGNO", &p.Signo}, {"DIGNIDAD", &p.Dignidad}}) {
      if (TieneSalto(*valor)) return std::string(clave) + " de \"" + p.Planeta + " en " + p.Signo + "\"";
    }
  }
  for (const TAsistenteCategoria& k : c.Categorias) {
    if (TieneSalto(k.Nombre)) return "NOMBRE de la tabla \"" + k.Tabla + "\"";
  }
  return {};
}

}  // namespace caelumetra::assistant
