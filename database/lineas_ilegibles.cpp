#include "database/lineas_ilegibles.h"

#include "database/campos_carta.h"
#include "database/linea_datos.h"
#include "database/lugares.h"
#include "database/numeros_archivo.h"

namespace caelumetra::database {
namespace {

struct Forma {
  char tipo;
  const char* que;
  std::size_t camposUsables;   // fewer and the readers skip the line
  std::size_t camposCompletos;  // as many as the writers give it
};
constexpr Forma kFormas[] = {
    {'P', "el país", 3, 3},
    {'L', "el lugar", 8, 8},
    {'I', "la carta", kCamposCartaLegible, kCamposCartaCompleta},
};

std::string Numero(std::size_t n) { return std::to_string(n); }

}  // namespace

std::vector<LineaIlegible> LineasIlegibles(const LecturaDatos& lectura) {
  std::vector<LineaIlegible> ilegibles;
  const LineasDatos& lineas = lectura.lineas;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const bool ultima = i + 1 == lineas.size();
    const bool cortada = ultima && lectura.finSinSalto;
    bool deDatos = false;
    for (const Forma& f : kFormas) {
      if (!EsLineaDeTipo(lineas[i], f.tipo)) continue;
      deDatos = true;
      const auto campos = CamposDeLinea(lineas[i]);
      std::string motivo;
      if (campos.size() < f.camposUsables) {
        motivo = std::string(f.que) + " tiene " + Numero(campos.size()) + " campos y hacen falta " +
                 Numero(f.camposUsables) + ".";
      } else if (!EsEntero(campos[1])) {
        motivo = std::string(f.que) + " no tiene un número de identificación válido.";
      } else if (f.tipo == 'L') {
        TAgeLocation numeros;
        numeros.TZ = LeerNumeroEstricto(campos[5]);
        numeros.Lat = LeerNumeroEstricto(campos[6]);
        numeros.Lon = LeerNumeroEstricto(campos[7]);
        const std::string defecto = DefectoNumericoDeLugar(numeros);
        if (!defecto.empty()) motivo = std::string(f.que) + " " + campos[1] + ": " + defecto;
      }
      if (!motivo.empty()) {
        if (cortada) motivo += " El archivo termina en esta línea sin fin de línea: se cortó.";
      } else if (cortada && campos.size() < f.camposCompletos) {
        motivo = "la línea de " + std::string(f.que) + " " + campos[1] +
                 " está incompleta: el archivo termina a mitad de ella, sin fin de línea (se cortó).";
      }
      if (!motivo.empty()) ilegibles.push_back({i + 1, std::move(motivo)});
    }
    if (!deDatos && cortada && !RecortarBytes(lineas[i]).empty()) {
      ilegibles.push_back({i + 1, "el archivo termina en esta línea, cortada antes de que se pueda reconocer."});
    }
  }
  return ilegibles;
}

std::string TextoLineasIlegibles(const std::vector<LineaIlegible>& lineas) {
  if (lineas.empty()) return {};
  std::string texto = "El archivo de datos tiene líneas que no se pudieron leer:";
  for (const LineaIlegible& l : lineas) texto += "\nLínea " + Numero(l.numero) + ": " + l.motivo;
  texto += "\nEl resto del archivo se usa normalmente; esas líneas se conservan tal como están.";
  return texto;
}

}  // namespace caelumetra::database
