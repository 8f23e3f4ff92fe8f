// The chart computation against a table of 2000 whole charts that it gave
// itself (tests/chart/datos/cartas_referencia.txt, written by
// tools/tabla_cartas_referencia): random instants 1600-2100 and latitudes
// within 66 degrees, both frames, the speculum and the cusps. The other
// chart tests compare with independent ephemerides to their accuracy; this
// one makes sure that a change meant only to make the computation faster
// moves no stored angle by 0.001" and no integer field at all.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart/calculo_carta.h"
#include "chart/registros_carta.h"
#include "engine/conjunto_efemerides.h"
#include "engine/delta_t.h"
#include "engine/sesion_efemerides.h"

namespace caelumetra::chart {
namespace {

// 0.001 arcseconds divided by 3600 gives about 2.8e-7 degrees. Every angle that
// Diferencias::Angulo checks must stay within this after its scale is applied.
constexpr double kToleranciaGrados = 0.001 / 3600;  // 0.001"

// One chart of the table as its lines give it.
struct CartaReferencia {
  // Kept so that each reported difference points back to the "C" line that opened this chart. The
  // count includes comment and blank lines.
  int linea = 0;  // of its first line in the file
  double tiempoUniversal = 0, latitud = 0, longitud = 0;
  // Twelve numbers taken from the "C" line after the three input values. Comparar asserts there
  // are exactly twelve and pairs them by position with the chart's scalar fields.
  std::vector<double> escalares;  // DeltaT .. ArcoTransposicionAscensional
  std::string motor, sinPosicion;
  // Indexed by the point number 1..12 from the "P<k>" lines. Slot 0 is never filled or compared.
  std::vector<double> puntos[13];  // longitude .. oblique ascension
  // Three integers per point, compared in this order: retrograde flag, quadrant, sign.
  std::vector<int> enterosPuntos[13];
  std::string lados[13];
  // Index 0 comes from the "E" line and holds the ecliptic frame. Index 1 comes from the "A" line
  // and holds the ascensional frame.
  std::vector<double> cuspides[2];
  // Twenty-four integers per frame: the twelve signs, then the twelve rulers, as CompararCuspides
  // reads them.
  std::vector<int> enterosCuspides[2];
};

// A "C" line starts a new chart, and each "P", "E" or "A" line fills the most recent one. Such
// lines before any "C" are ignored. A line with too few values leaves a short vector, and the size
// assertions in Comparar then fail instead of reading out of range.
std::vector<CartaReferencia> LeerTabla() {
  // If the file cannot be opened, no lines are read and the count assertion of 2000 charts fails.
  std::ifstream archivo(CAELUMETRA_DATOS_CHART "/cartas_referencia.txt");
  std::vector<CartaReferencia> cartas;
  std::string linea;
  // This counter is incremented before blank and '#' lines are skipped, so stored line numbers
  // match the file itself.
  int numero = 0;
  // strtod reads nan as a number, which the stream extractor does not.
  const auto numeros = [](std::istringstream& in, int cuantos) {
    std::vector<double> v;
    std::string palabra;
    // Stops at the first missing word, so the vector can hold fewer than `cuantos` values. A word
    // that strtod cannot parse becomes 0.
    for (int i = 0; i < cuantos && in >> palabra; ++i) v.push_back(std::strtod(palabra.c_str(), nullptr));
    return v;
  };
  const auto enteros = [](std::istringstream& in, int cuantos) {
    std::vector<int> v;
    int x = 0;
    // Stops at the first word that is not an integer, which leaves the vector short.
    for (int i = 0; i < cuantos && in >> x; ++i) v.push_back(x);
    return v;
  };
  while (std::getline(archivo, linea)) {
    ++numero;
    if (linea.empty() || linea[0] == '#') continue;
    std::istringstream in(linea);
    std::string marca;
    in >> marca;
    if (marca == "C") {
      CartaReferencia c;
      c.linea = numero;
      const std::vector<double> entrada = numeros(in, 3);
      // With fewer than three numbers the chart is still kept, and its input stays at zero.
      if (entrada.size() == 3) {
        c.tiempoUniversal = entrada[0];
        c.latitud = entrada[1];
        c.longitud = entrada[2];
      }
      c.escalares = numeros(in, 12);
      in >> c.motor >> c.sinPosicion;
      cartas.push_back(std::move(c));
    } else if (!cartas.empty() && marca.size() >= 2 && marca[0] == 'P') {
      // "P12" gives 12. Text after 'P' that is not a number gives 0, so the range check drops the
      // line.
      const int k = std::atoi(marca.c_str() + 1);
      if (k < 1 || k > 12) continue;
      CartaReferencia& c = cartas.back();
      c.puntos[k] = numeros(in, 12);
      c.enterosPuntos[k] = enteros(in, 3);
      in >> c.lados[k];
      // The file writes "-" where the expected side is empty. Clearing it lets Igual compare it
      // with an empty string.
      if (c.lados[k] == "-") c.lados[k].clear();
    } else if (!cartas.empty() && (marca == "E" || marca == "A")) {
      // "E" goes to slot 0 and "A" to slot 1, which matches the two CompararCuspides calls in
      // Comparar.
      const int a = marca == "E" ? 0 : 1;
      cartas.back().cuspides[a] = numeros(in, 12);
      cartas.back().enterosCuspides[a] = enteros(in, 24);
    }
  }
  return cartas;
}

// The differences found, with the chart's line and the field.
class Diferencias {
 public:
  // Differences are collected instead of asserted one by one, so a single run reports every
  // differing field of every chart.
  explicit Diferencias(int linea) : linea_(linea) {}

  // Angles on the circle (longitudes, right ascensions, cusps) compare
  // across 0/360, the others directly; a NaN must stay a NaN.
  void Angulo(const std::string& campo, double actual, double referencia, bool circular, double escala = 1) {
    // A NaN compares unequal to everything, so it is handled before the subtraction. It counts as
    // a difference only when exactly one side is NaN.
    if (std::isnan(actual) || std::isnan(referencia)) {
      if (std::isnan(actual) != std::isnan(referencia)) Anotar(campo, actual, referencia);
      return;
    }
    // The scale turns the field's unit into degrees. For sidereal time, a difference of 1e-7 hours
    // times 15 is 1.5e-6 degrees, which is over the tolerance.
    double d = (actual - referencia) * escala;
    // remainder folds the difference into [-180, 180]. Comparing 359.9999999 with 0.0000001 gives
    // -0.0000002, which is within tolerance.
    if (circular) d = std::remainder(d, 360.0);
    // Written as a negated <= so that a NaN difference, for example from infinities, is recorded
    // too.
    if (!(std::fabs(d) <= kToleranciaGrados)) Anotar(campo, actual, referencia);
  }
  void Absoluto(const std::string& campo, double actual, double referencia, double tolerancia) {
    if (!(std::fabs(actual - referencia) <= tolerancia)) Anotar(campo, actual, referencia);
  }
  void Relativo(const std::string& campo, double actual, double referencia, double tolerancia) {
    // The allowance is the tolerance times the reference's magnitude. The extra 1e-12 keeps a
    // reference of exactly 0 from demanding exact equality.
    if (!(std::fabs(actual - referencia) <= tolerancia * std::fabs(referencia) + 1e-12)) {
      Anotar(campo, actual, referencia);
    }
  }
  // Used for integers and strings, which must match exactly. T must be printable with operator<<.
  template <typename T>
  void Igual(const std::string& campo, const T& actual, const T& referencia) {
    if (!(actual == referencia)) {
      std::ostringstream s;
      s << "linea " << linea_ << " " << campo << ": " << actual << " en lugar de " << referencia;
      lista_.push_back(s.str());
    }
  }
  const std::vector<std::string>& Lista() const { return lista_; }

 private:
  void Anotar(const std::string& campo, double actual, double referencia) {
    char texto[200];
    // A message longer than the 200-byte buffer is cut short, not written past its end.
    std::snprintf(texto, sizeof texto, "linea %d %s: %.10f en lugar de %.10f", linea_, campo.c_str(), actual,
                  referencia);
    lista_.push_back(texto);
  }
  int linea_;
  std::vector<std::string> lista_;
};

// The actual cusps are read as actual[1..12], while the reference vectors start at 0, hence i - 1.
// Rulers follow the twelve signs at offset 12.
void CompararCuspides(Diferencias& d, char marco, const InfoCasas& actual, const std::vector<double>& longitudes,
                      const std::vector<int>& enteros) {
  // A failed assertion returns only from this helper. The calling loop goes on to the next chart.
  ASSERT_EQ(longitudes.size(), 12u);
  ASSERT_EQ(enteros.size(), 24u);
  for (int i = 1; i <= 12; ++i) {
    const std::string campo = std::string(1, marco) + std::to_string(i);
    d.Angulo(campo, actual[i].Longitud, longitudes[i - 1], true);
    d.Igual(campo + " signo", static_cast<int>(actual[i].Signo), enteros[i - 1]);
    d.Igual(campo + " regente", static_cast<int>(actual[i].Regente), enteros[12 + i - 1]);
  }
}

void Comparar(Diferencias& d, const TCartaData& c, const CartaReferencia& r) {
  // The positions e[0]..e[11] must follow the order in which the table writes the scalars. A shift
  // would pair each field with the wrong reference.
  ASSERT_EQ(r.escalares.size(), 12u);
  const std::vector<double>& e = r.escalares;
  d.Absoluto("DeltaT", c.DeltaT, e[0], 1e-6);                            // seconds
  d.Absoluto("DiaJulianoEfemerides", c.DiaJulianoEfemerides, e[1], 1e-9);  // days
  d.Angulo("Oblicuidad", c.Oblicuidad, e[2], false);
  d.Angulo("TiempoSideral", c.TiempoSideral, e[3], true, 15);  // hours
  d.Angulo("ARMC", c.ARMC, e[4], true);
  d.Angulo("Ascendente", c.Ascendente, e[5], true);
  d.Angulo("MedioCielo", c.MedioCielo, e[6], true);
  d.Angulo("LongitudSol", c.LongitudSol, e[7], true);
  d.Angulo("LongitudMediaSol", c.LongitudMediaSol, e[8], true);
  d.Angulo("EcuacionTiempo", c.EcuacionTiempo, e[9], false, 0.1);  // 0.4 min of time = 0.1 degree
  d.Angulo("ArcoTransposicionEcliptico", c.ArcoTransposicionEcliptico, e[10], true);
  d.Angulo("ArcoTransposicionAscensional", c.ArcoTransposicionAscensional, e[11], true);
  d.Igual<std::string>("Motor", c.Motor, r.motor);
  d.Igual<std::string>("SinPosicion", c.SinPosicion.to_string(), r.sinPosicion);
  for (int k = 1; k <= 12; ++k) {
    const std::vector<double>& p = r.puntos[k];
    ASSERT_EQ(p.size(), 12u) << "punto " << k;
    ASSERT_EQ(r.enterosPuntos[k].size(), 3u) << "punto " << k;
    const RecPlaneta& a = c.Planetas[k];
    const std::string n = "P" + std::to_string(k) + " ";
    d.Angulo(n + "Longitud", static_cast<double>(a.Longitud), p[0], true);
    // Both fields are checked against the same p[0], so the copy must also agree with the
    // longitude.
    d.Angulo(n + "LongitudCopia", static_cast<double>(a.LongitudCopia), p[0], true);
    d.Angulo(n + "Latitud", static_cast<double>(a.Latitud), p[1], false);
    // The allowance is 1e-10 of the reference distance, not a fixed angle.
    d.Relativo(n + "Distancia", static_cast<double>(a.Distancia), p[2], 1e-10);
    d.Angulo(n + "AscensionRecta", static_cast<double>(a.AscensionRecta), p[3], true);
    d.Angulo(n + "Declinacion", static_cast<double>(a.Declinacion), p[4], false);
    d.Angulo(n + "DistanciaMeridiana", static_cast<double>(a.DistanciaMeridiana), p[5], false);
    d.Angulo(n + "DiferenciaAscensional", static_cast<double>(a.DiferenciaAscensional), p[6], false);
    d.Angulo(n + "ProporcionMeridiana", static_cast<double>(a.ProporcionMeridiana), p[7], false);
    d.Angulo(n + "Semiarco", static_cast<double>(a.Semiarco), p[8], false);
    d.Angulo(n + "Polo", static_cast<double>(a.Polo), p[9], false);
    d.Angulo(n + "DiferenciaAscensionalPolo", static_cast<double>(a.DiferenciaAscensionalPolo), p[10], false);
    d.Angulo(n + "AscensionOblicua", static_cast<double>(a.AscensionOblicua), p[11], true);
    d.Igual(n + "Retrogrado", static_cast<int>(a.Retrogrado), r.enterosPuntos[k][0]);
    d.Igual(n + "Cuadrante", static_cast<int>(a.Cuadrante), r.enterosPuntos[k][1]);
    d.Igual(n + "Signo", static_cast<int>(a.Signo), r.enterosPuntos[k][2]);
    d.Igual(n + "LadoOblicuo", a.LadoOblicuo, r.lados[k]);
  }
  CompararCuspides(d, 'E', c.CasasEclipticas, r.cuspides[0], r.enterosCuspides[0]);
  CompararCuspides(d, 'A', c.CasasAscensionales, r.cuspides[1], r.enterosCuspides[1]);
}

// Every chart is computed and compared before anything is reported. The message gives the total
// count and the first 30 differences.
TEST(CalculoCartaReferencia, DosMilCartasComoLaTabla) {
  const std::vector<CartaReferencia> tabla = LeerTabla();
  ASSERT_EQ(tabla.size(), 2000u) << "la tabla de referencia no se leyo entera";
  // The table's own conditions: no JPL file, the built-in Delta T table.
  engine::SesionEfemerides sesion(std::make_shared<const engine::ConjuntoEfemerides>(),
                                  std::make_shared<const engine::TablaDeltaT>());
  std::vector<std::string> diferencias;
  for (const CartaReferencia& r : tabla) {
    TCartaData entrada;
    entrada.TiempoUniversal = r.tiempoUniversal;
    entrada.Latitud = r.latitud;
    entrada.Longitud = r.longitud;
    TCartaData carta;
    // A failed computation ends the whole test at this chart's line, since its fields cannot be
    // compared.
    const ResultadoCarta resultado = CalcularCarta(entrada, carta, sesion);
    ASSERT_TRUE(resultado.ok) << "linea " << r.linea << ": " << resultado.mensaje;
    // A fresh Diferencias per chart, so every message carries that chart's own line number.
    Diferencias d(r.linea);
    Comparar(d, carta, r);
    diferencias.insert(diferencias.end(), d.Lista().begin(), d.Lista().end());
  }
  std::string primeras;
  for (std::size_t i = 0; i < diferencias.size() && i < 30; ++i) primeras += diferencias[i] + "\n";
  EXPECT_TRUE(diferencias.empty()) << diferencias.size() << " campos difieren de la tabla; los primeros:\n"
                                   << primeras;
}

}  // namespace
}  // namespace caelumetra::chart
