#include "base/grupo_hilos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/progreso.h"

namespace caelumetra::base {
namespace {

constexpr std::size_t kTareas = 10000;

// Each slot is written by its own task only, so plain ints show a task run
// twice or never without being a data race themselves.
std::size_t VecesUna(const std::vector<int>& veces) {
  return static_cast<std::size_t>(std::count(veces.begin(), veces.end(), 1));
}

TEST(GrupoHilos, CadaTareaUnaVezConUnoDosYOchoTrabajadores) {
  for (unsigned trabajadores : {1u, 2u, 8u}) {
    SCOPED_TRACE(trabajadores);
    GrupoHilos grupo(trabajadores);
    EXPECT_EQ(grupo.Trabajadores(), trabajadores);

    std::vector<int> veces(kTareas, 0);
    std::atomic<std::uint64_t> suma{0};
    Progreso progreso;
    progreso.Iniciar(kTareas);
    EXPECT_TRUE(grupo.Ejecutar(kTareas, [&](std::size_t i) {
      ++veces[i];
      suma += i;
      progreso.Avanzar();
    }));
    EXPECT_EQ(VecesUna(veces), kTareas);
    EXPECT_EQ(suma.load(), std::uint64_t{kTareas} * (kTareas - 1) / 2);
    EXPECT_EQ(progreso.Hechos(), kTareas);
    EXPECT_EQ(progreso.Fraccion(), 1.0);

    // Blocks of a size that does not divide the range, of the whole range,
    // larger than it, of one index, and of the automatic size.
    for (std::size_t bloque : {std::size_t{0}, std::size_t{1}, std::size_t{7}, kTareas, 3 * kTareas}) {
      SCOPED_TRACE(bloque);
      std::vector<int> porBloques(kTareas, 0);
      EXPECT_TRUE(grupo.EjecutarPorBloques(kTareas, bloque, [&](std::size_t desde, std::size_t hasta) {
        ASSERT_LT(desde, hasta);
        for (std::size_t i = desde; i < hasta; ++i) ++porBloques[i];
      }));
      EXPECT_EQ(VecesUna(porBloques), kTareas);
    }
  }
}

TEST(GrupoHilos, SinTareasVuelveEnseguida) {
  GrupoHilos grupo(2);
  bool llamada = false;
  EXPECT_TRUE(grupo.Ejecutar(0, [&](std::size_t) { llamada = true; }));
  EXPECT_TRUE(grupo.EjecutarPorBloques(0, 0, [&](std::size_t, std::size_t) { llamada = true; }));
  EXPECT_FALSE(llamada);
}

TEST(GrupoHilos, PorOmisionUnTrabajadorPorNucleo) {
  GrupoHilos grupo;
  EXPECT_EQ(grupo.Trabajadores(), std::max(1u, std::thread::hardware_concurrency()));
}

TEST(GrupoHilos, LaExcepcionDeUnaTareaLlegaAlQueLlama) {
  for (unsigned trabajadores : {1u, 4u}) {
    SCOPED_TRACE(trabajadores);
    GrupoHilos grupo(trabajadores);
    std::atomic<std::size_t> corridas{0};
    try {
      grupo.Ejecutar(1000, [&](std::size_t i) {
        ++corridas;
        if (i == 37) throw std::runtime_error("tarea 37");
      });
      ADD_FAILURE() << "la excepción no llegó";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "tarea 37");
    }
    // Tasks are handed out in index order and none is handed out once the
    // failure is known. With several workers, how many others run meanwhile
    // depends on the scheduler; with one worker it is exact.
    EXPECT_GE(corridas.load(), 38u);
    if (trabajadores == 1) {
      EXPECT_EQ(corridas.load(), 38u);
    }
    // Every task failing still gives one exception, and the group keeps working.
    EXPECT_THROW(grupo.Ejecutar(100, [](std::size_t) { throw std::logic_error("todas"); }), std::logic_error);
    std::atomic<int> hechas{0};
    EXPECT_TRUE(grupo.Ejecutar(100, [&](std::size_t) { ++hechas; }));
    EXPECT_EQ(hechas.load(), 100);
  }
}

// The tasks check nothing here: the group itself stops handing them out.
TEST(GrupoHilos, ElTokenDetieneUnLoteLargo) {
  constexpr std::size_t kLargo = 1'000'000;
  constexpr std::size_t kHastaCancelar = 100;
  for (unsigned trabajadores : {1u, 2u, 8u}) {
    SCOPED_TRACE(trabajadores);
    GrupoHilos grupo(trabajadores);
    TokenCancelacion token;
    std::atomic<std::size_t> hechas{0};
    EXPECT_FALSE(grupo.Ejecutar(
        kLargo,
        [&](std::size_t) {
          if (++hechas == kHastaCancelar) token.Cancelar();
        },
        &token));
    // The tasks other workers had already taken still finish.
    EXPECT_GE(hechas.load(), kHastaCancelar);
    EXPECT_LT(hechas.load(), kHastaCancelar + trabajadores);

    // Cancelled before it starts: nothing runs.
    hechas = 0;
    EXPECT_FALSE(grupo.EjecutarPorBloques(
        kLargo, 0, [&](std::size_t, std::size_t) { ++hechas; }, &token));
    EXPECT_EQ(hechas.load(), 0u);
  }
}

// A search that runs another search on the same group (a solar return for
// each candidate place) must not wait for workers that are all busy waiting.
TEST(GrupoHilos, UnLoteDentroDeUnaTareaNoSeBloquea) {
  GrupoHilos grupo(2);
  std::atomic<int> internas{0};
  EXPECT_TRUE(grupo.Ejecutar(6, [&](std::size_t) { grupo.Ejecutar(10, [&](std::size_t) { ++internas; }); }));
  EXPECT_EQ(internas.load(), 60);
}

TEST(GrupoHilos, LotesDeDosHilosALaVez) {
  GrupoHilos grupo(3);
  std::vector<int> a(kTareas, 0), b(kTareas, 0);
  std::thread otro([&] { grupo.Ejecutar(kTareas, [&](std::size_t i) { ++a[i]; }); });
  grupo.Ejecutar(kTareas, [&](std::size_t i) { ++b[i]; });
  otro.join();
  EXPECT_EQ(VecesUna(a), kTareas);
  EXPECT_EQ(VecesUna(b), kTareas);
}

TEST(Progreso, FraccionEntreCeroYUno) {
  Progreso progreso;
  EXPECT_EQ(progreso.Fraccion(), 0.0);  // no total yet
  progreso.Iniciar(8);
  progreso.Avanzar(2);
  progreso.AnotarHallados(3);
  EXPECT_EQ(progreso.Fraccion(), 0.25);
  EXPECT_EQ(progreso.Hallados(), 3u);
  progreso.Avanzar(10);
  EXPECT_EQ(progreso.Fraccion(), 1.0);  // a search that takes extra steps never shows more than the whole
  progreso.Iniciar(4);
  EXPECT_EQ(progreso.Hechos(), 0u);
  EXPECT_EQ(progreso.Hallados(), 0u);
}

}  // namespace
}  // namespace caelumetra::base
