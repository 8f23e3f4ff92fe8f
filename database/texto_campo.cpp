#include "database/texto_campo.h"

#include "database/linea_datos.h"
#include "database/separadores.h"
#include "platform/codificacion.h"

namespace caelumetra::database {
namespace {

constexpr std::string_view kEstado = "El lugar guardado con el suceso";

// "<what> "<text>" no se puede(n) guardar...: <why>", the verb agreeing with
// a plural field ("Los apellidos"); a payload is not quoted, being made of
// many fields.
CampoCodificado Rechazo(std::string_view descripcion, std::string_view utf8, const std::string& motivo) {
  const std::string cita = descripcion == kEstado ? std::string() : " \"" + std::string(utf8) + "\"";
  const bool plural = descripcion.starts_with("Los ") || descripcion.starts_with("Las ");
  return {false, {}, std::string(descripcion) + cita + (plural ? " no se pueden" : " no se puede") +
                         " guardar en el archivo de datos: " + motivo};
}

std::string MotivoSeparador() {
  return "contiene el carácter \"\xC3\xA2\", que el archivo de datos reserva como separador de campos.";
}

std::string MotivoFinDeLinea() {
  return "contiene un salto de línea o un carácter nulo.";
}

// Windows-1252 bytes of the text, or the refusal.
CampoCodificado Codificar(std::string_view utf8, std::string_view descripcion) {
  auto r = platform::Windows1252DesdeUtf8(utf8);
  if (!r.ok) {
    std::string motivo = r.mensaje;
    if (!motivo.empty()) motivo[0] = static_cast<char>(motivo[0] - 'A' + 'a');
    return Rechazo(descripcion, utf8, motivo);
  }
  return {true, std::move(r.bytes), {}};
}

// Line ends would split the line, and a zero byte would make the file look
// binary; other control bytes are harmless inside a field and are kept, so
// that whatever a file holds can be written back.
bool RompeElArchivo(std::string_view bytes) { return bytes.find_first_of({"\r\n\0", 3}) != std::string_view::npos; }

void CambiarPorEspacio(std::string& bytes, const std::string& caracteres) {
  for (char& c : bytes) {
    if (caracteres.find(c) != std::string::npos) c = ' ';
  }
}

}  // namespace

std::string TextoDeCampo(std::string_view bytes) { return platform::Utf8DesdeWindows1252(RecortarBytes(bytes)); }

CampoCodificado CampoDeNombre(std::string_view utf8, std::string_view descripcion) {
  CampoCodificado r = Codificar(utf8, descripcion);
  if (!r.ok) return r;
  if (r.bytes.find(kSeparadorCampo) != std::string::npos) return Rechazo(descripcion, utf8, MotivoSeparador());
  if (RompeElArchivo(r.bytes)) return Rechazo(descripcion, utf8, MotivoFinDeLinea());
  return r;
}

CampoCodificado CampoDeTextoSuceso(std::string_view utf8) {
  CampoCodificado r = Codificar(utf8, "El texto del suceso");
  if (!r.ok) return r;
  if (RompeElArchivo(r.bytes)) return Rechazo("El texto del suceso", utf8, MotivoFinDeLinea());
  CambiarPorEspacio(r.bytes, {kSeparadorSucesos, kSeparadorCamposSuceso, kSeparadorCampo});
  r.bytes = std::string(RecortarBytes(r.bytes));
  return r;
}

CampoCodificado CampoDeEstado(std::string_view utf8) {
  CampoCodificado r = Codificar(utf8, kEstado);
  if (!r.ok) return r;
  if (r.bytes.find(kSeparadorCampo) != std::string::npos) {
    return Rechazo(kEstado, utf8, MotivoSeparador());
  }
  if (RompeElArchivo(r.bytes)) return Rechazo(kEstado, utf8, MotivoFinDeLinea());
  r.bytes = std::string(RecortarBytes(r.bytes));
  CambiarPorEspacio(r.bytes, {kSeparadorSucesos, kSeparadorCamposSuceso});
  return r;
}

}  // namespace caelumetra::database
