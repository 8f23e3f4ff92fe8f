/*
 * Builds the computed charts the timing tests share. A chart is either read from the sample data
 * file or made from an ISO instant and a place, and then passed through CalcularCarta. The sample
 * chart is computed once and kept in a function-local static. FechaHoraUT keeps only the universal
 * time of a chart made at latitude 0, longitude 0.
 */
#include "tests/timing/cartas_prueba.h"

#include <gtest/gtest.h>

#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "base/instante_iso.h"
#include "database/cargar_carta.h"

namespace caelumetra::timing::pruebas {
namespace {

chart::TCartaData Calculada(const chart::TCartaData& entrada) {
  chart::TCartaData c;
  chart::CalcularCarta(entrada, c);
  return c;
}

chart::TCartaData EntradaUT(const char* iso, double latitud, double longitudOeste) {
  const auto i = base::LeerInstanteIso(iso);
  EXPECT_TRUE(i.instante.has_value()) << iso;
  const auto r = chart::CartaDeInstante(*i.instante, 0, latitud, longitudOeste);
  EXPECT_TRUE(r.ok) << r.mensaje;
  return r.carta;
}

}  // namespace

const chart::TCartaData& CartaEinstein() {
  static const chart::TCartaData carta = [] {
    chart::TCartaData entrada;
    std::string mensaje;
    EXPECT_TRUE(database::CargarCartaDeArchivo(1, CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", entrada, mensaje))
        << mensaje;
    return Calculada(entrada);
  }();
  return carta;
}

chart::TCartaData CartaUT(const char* iso, double latitud, double longitudOeste) {
  return Calculada(EntradaUT(iso, latitud, longitudOeste));
}

double FechaHoraUT(const char* iso) { return EntradaUT(iso, 0, 0).TiempoUniversal; }

}  // namespace caelumetra::timing::pruebas
