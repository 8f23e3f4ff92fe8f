// escribir_efemeride_prueba <archivo> <JD inicial> <bloques> [ceros]: writes
// a realistic JPL DE file (DE430 layout, 32-day blocks fitted to libswe) for
// the command-line checks, which need a file before the program starts;
// with `ceros`, that many zero bytes follow it, as a server that pads a
// download would send them.

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/engine/efemeride_referencia.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "uso: escribir_efemeride_prueba <archivo> <JD inicial> <bloques> [ceros]\n";
    return 2;
  }
  try {
    const double inicio = std::stod(argv[2]);
    const int bloques = std::stoi(argv[3]);
    const long long ceros = argc == 5 ? std::stoll(argv[4]) : 0;
    if (bloques < 1 || ceros < 0) throw std::invalid_argument("bloques o ceros");
    std::string bytes = caelumetra::pruebas::ArchivoJPLDeReferencia(inicio, bloques);
    bytes.append(static_cast<std::size_t>(ceros), '\0');
    std::ofstream salida(argv[1], std::ios::binary);
    salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!salida.flush()) {
      std::cerr << "no se pudo escribir " << argv[1] << '\n';
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "escribir_efemeride_prueba: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
