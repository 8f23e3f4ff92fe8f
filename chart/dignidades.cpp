#include "chart/dignidades.h"

#include <array>
#include <cstdint>

namespace caelumetra::chart {
namespace {

enum Signo { ARI, TAU, GEM, CAN, LEO, VIR, LIB, SCO, SAG, CAP, ACU, PIS };

// Each set is a mask of signs: bit s holds sign s.
constexpr std::uint16_t M(int s) { return static_cast<std::uint16_t>(1u << s); }

struct Dignidades {
  std::uint16_t domicilio, exaltacion, exilio, caida;
};

// Rows for bodies 1..12 (Sol .. Fortuna).
constexpr std::array<Dignidades, 12> kTabla = {{
    {M(LEO), M(ARI), M(ACU), M(LIB)},
    {M(CAN), M(TAU) | M(PIS), M(CAP), M(VIR) | M(SCO)},
    {M(GEM) | M(VIR), M(ACU), M(SAG) | M(PIS), M(LEO)},
    {M(TAU) | M(LIB), M(PIS), M(ARI) | M(SCO), M(VIR)},
    {M(ARI), M(SCO) | M(CAP), M(LIB), M(TAU) | M(CAN)},
    {M(SAG), M(CAN), M(GEM), M(CAP)},
    {M(CAP), M(LIB), M(CAN), M(ARI)},
    {M(ACU), M(SCO), M(LEO), M(TAU)},
    {M(PIS), M(LEO), M(VIR), M(ACU)},
    {M(SCO), M(ACU), M(TAU), M(LEO)},
    {M(SAG), M(ACU), M(GEM), M(LEO)},
    {M(VIR), M(TAU), M(PIS), M(SCO)},
}};

constexpr bool Contiene(std::uint16_t signos, int signo) { return (signos & M(signo)) != 0; }

}  // namespace

int DignidadEnSigno(int cuerpo, int signo) {
  if (cuerpo < 1 || cuerpo > 12 || signo < 0 || signo > 11) return 0;
  const Dignidades& d = kTabla[cuerpo - 1];
  if (Contiene(d.exaltacion, signo)) return 2;
  if (Contiene(d.domicilio, signo)) return 1;
  if (Contiene(d.exilio, signo)) return 3;
  if (Contiene(d.caida, signo)) return 4;
  return 0;
}

bool EsDomicilio(int cuerpo, int signo) {
  return cuerpo >= 1 && cuerpo <= 12 && signo >= 0 && signo <= 11 && Contiene(kTabla[cuerpo - 1].domicilio, signo);
}

namespace {

constexpr Regentes CalcularRegentes(int signo) {
  Regentes r;
  for (int cuerpo = 1; cuerpo <= 12; ++cuerpo) {
    if (!Contiene(kTabla[cuerpo - 1].domicilio, signo)) continue;
    ++r.cantidad;
    if (r.primero == 0) {
      r.primero = cuerpo;
    } else if (r.segundo == 0) {
      r.segundo = cuerpo;
    }
  }
  return r;
}

// Every chart asks for the rulers of its 24 cusps: looked up, not searched.
constexpr std::array<Regentes, 12> kRegentes = [] {
  std::array<Regentes, 12> r{};
  for (int signo = 0; signo < 12; ++signo) r[signo] = CalcularRegentes(signo);
  return r;
}();

}  // namespace

Regentes RegentesDeSigno(int signo) { return signo >= 0 && signo <= 11 ? kRegentes[signo] : Regentes{}; }

int GlifoDignidad(int dignidad) {
  switch (dignidad) {
    case 1: return 38;
    case 2: return 40;
    case 3: return 39;
    case 4: return 41;
    default: return -1;
  }
}

std::uint32_t ColorDignidad(int dignidad) {
  if (dignidad == 1 || dignidad == 2) return 32768;
  if (dignidad == 3 || dignidad == 4) return 255;
  return 0;
}

}  // namespace caelumetra::chart
