#pragma once
// An INI file with the semantics of the Windows profile functions: section
// and key names compare without regard to case, names and values are
// trimmed, a value wrapped in one pair of matching quotes loses them, the
// first of duplicated sections or keys wins, and lines starting with ';' are
// comments. Writing changes only the lines it must: every other section,
// key, comment and blank line is written back as it was read. The file is
// Windows-1252 on disk (UTF-8 with a byte-order mark when it already is, or
// when a value needs characters the code page lacks) and replaced atomically.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/escritura_atomica.h"

namespace caelumetra::platform {

class ArchivoIni {
 public:
  // Loads the file; a missing or unreadable file gives an empty one, which
  // the first Guardar creates.
  explicit ArchivoIni(std::filesystem::path ruta);

  const std::filesystem::path& Ruta() const { return ruta_; }

  bool ExisteSeccion(std::string_view seccion) const;
  bool ExisteClave(std::string_view seccion, std::string_view clave) const;
  std::vector<std::string> Secciones() const;
  std::vector<std::string> Claves(std::string_view seccion) const;

  std::optional<std::string> Leer(std::string_view seccion, std::string_view clave) const;
  std::string LeerTexto(std::string_view seccion, std::string_view clave,
                        std::string_view defecto) const;
  // Decimal integer, optional sign; anything else gives the default.
  int LeerEntero(std::string_view seccion, std::string_view clave, int defecto) const;
  // True for any integer other than 0.
  bool LeerBool(std::string_view seccion, std::string_view clave, bool defecto) const;
  // Decimal number with the user's decimal separator (a point is accepted
  // too); a value that is not a number gives the default.
  double LeerReal(std::string_view seccion, std::string_view clave, double defecto) const;

  void EscribirTexto(std::string_view seccion, std::string_view clave, std::string_view valor);
  void EscribirEntero(std::string_view seccion, std::string_view clave, int valor);
  void EscribirBool(std::string_view seccion, std::string_view clave, bool valor);
  // 15 significant digits with the user's decimal separator.
  void EscribirReal(std::string_view seccion, std::string_view clave, double valor);

  void BorrarClave(std::string_view seccion, std::string_view clave);
  void BorrarSeccion(std::string_view seccion);

  // The decimal separator used for reals: the user's locale by default.
  void UsarSeparadorDecimal(char separador) { separador_ = separador; }

  ResultadoEscritura Guardar() const;

 private:
  struct Linea {
    std::string texto;  // the line as read or as last written, without its end
    std::string clave;  // trimmed key; empty for comments, blanks and other lines
    std::string valor;  // trimmed value, quotes removed
  };
  struct Seccion {
    std::string nombre;  // empty for the lines before the first header
    std::vector<Linea> lineas;  // header line first (when there is one)
  };

  void Analizar(std::string_view texto);
  const Seccion* BuscarSeccion(std::string_view nombre) const;
  Seccion* BuscarSeccion(std::string_view nombre);
  static const Linea* BuscarClave(const Seccion& s, std::string_view clave);

  std::filesystem::path ruta_;
  std::vector<Seccion> secciones_;
  std::string finDeLinea_ = "\r\n";
  bool utf8_ = false;
  char separador_;
};

// The user's decimal separator, from the system locale ('.' when unknown).
char SeparadorDecimalUsuario();

}  // namespace caelumetra::platform
