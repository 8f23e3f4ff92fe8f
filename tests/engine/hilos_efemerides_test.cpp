// Charts computed on several threads while the installed set of JPL files is
// reloaded under them give exactly what one thread gives: each thread reads
// through its own session (own readers and block caches), and a reload never
// takes a file from a chart that is using it.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "base/grupo_hilos.h"
#include "chart/calculo_carta.h"
#include "chart/registros_carta.h"
#include "engine/efemerides_instaladas.h"
#include "engine/retrogradacion.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/engine/efemeride_referencia.h"

namespace caelumetra::engine {
namespace {

using pruebas::kFin;
using pruebas::CarpetaTemporal;
using pruebas::kBloques;
using pruebas::kInicio;

constexpr std::size_t kCartas = 10000;
constexpr unsigned kHilos = 4;

// What two computations of one chart must share to the last bit.
struct Huella {
  bool ok = false;
  std::string motor;
  std::array<double, 4 * chart::kNumPuntos + 2 * chart::kNumPuntos + 1> valores{};
};

Huella HuellaDe(double tiempoUniversal, double latitud, double longitud) {
  chart::TCartaData entrada;
  entrada.TiempoUniversal = tiempoUniversal;
  entrada.Latitud = latitud;
  entrada.Longitud = longitud;
  chart::TCartaData carta;
  const chart::ResultadoCarta r = chart::CalcularCarta(entrada, carta);
  Huella h;
  h.ok = r.ok;
  h.motor = r.motor;
  if (!r.ok) return h;
  std::size_t n = 0;
  for (int k = 1; k <= chart::kNumPuntos; ++k) {
    const chart::RecPlaneta& p = carta.Planetas[k];
    for (const Extended v : {p.Longitud, p.Latitud, p.AscensionOblicua, p.Declinacion}) h.valores[n++] = double(v);
    h.valores[n++] = carta.CasasEclipticas[k].Longitud;
    h.valores[n++] = carta.CasasAscensionales[k].Longitud;
  }
  h.valores[n] = carta.ARMC;
  return h;
}

TEST(HilosEfemerides, CuatroHilosDanLoMismoQueUnoMientrasSeRecargaElConjunto) {
  CarpetaTemporal programa(true);
  std::filesystem::create_directory(programa.Ruta() / "jpl");
  programa.Escribir("jpl/lnxp1985p2015.431", pruebas::ArchivoJPLDeReferencia(kInicio, kBloques));
  ASSERT_TRUE(CargarEfemerides()->JPLActivo());

  // Instants the file serves with its margins, at places of every latitude.
  struct Entrada {
    double ut, latitud, longitud;
  };
  std::vector<Entrada> entradas(kCartas);
  std::mt19937_64 azar(20261213);
  std::uniform_real_distribution<double> dia(kInicio + 2, kFin - double(kPasoRetrogradacionMaximo) - 2);
  std::uniform_real_distribution<double> latitud(-66, 66), longitud(-180, 180);
  for (Entrada& e : entradas) e = {dia(azar) - 2415018.5, latitud(azar), longitud(azar)};

  std::vector<Huella> uno(kCartas);
  for (std::size_t i = 0; i < kCartas; ++i) uno[i] = HuellaDe(entradas[i].ut, entradas[i].latitud, entradas[i].longitud);

  std::atomic<bool> terminado{false};
  std::atomic<int> recargas{0};
  std::thread recargador([&] {
    while (!terminado.load()) {
      CargarEfemerides();
      recargas.fetch_add(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  std::vector<Huella> varios(kCartas);
  base::GrupoHilos grupo(kHilos);
  grupo.Ejecutar(kCartas, [&](std::size_t i) {
    varios[i] = HuellaDe(entradas[i].ut, entradas[i].latitud, entradas[i].longitud);
  });
  terminado.store(true);
  recargador.join();
  VaciarEfemerides();

  EXPECT_GT(recargas.load(), 1);
  int distintas = 0;
  for (std::size_t i = 0; i < kCartas; ++i) {
    ASSERT_TRUE(uno[i].ok) << i;
    EXPECT_EQ(uno[i].motor, "JPL lnxp1985p2015.431") << i;
    if (varios[i].ok != uno[i].ok || varios[i].motor != uno[i].motor || varios[i].valores != uno[i].valores) {
      ++distintas;
    }
  }
  EXPECT_EQ(distintas, 0);
}

}  // namespace
}  // namespace caelumetra::engine
