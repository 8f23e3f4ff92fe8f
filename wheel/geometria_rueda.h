#pragma once
// The wheel's geometry in device-independent units: where a longitude sits
// on the screen (the Ascendant at 9 o'clock, longitudes counter-clockwise),
// the ring radii from the settings' per-mille values, and the degree,
// minute and second a label shows.

#include <optional>

#include "chart/registros_carta.h"
#include "wheel/rueda_config.h"

namespace caelumetra::wheel {

struct Punto {
  double x = 0;
  double y = 0;
};

struct Rectangulo {
  double x = 0;  // left
  double y = 0;  // top
  double ancho = 0;
  double alto = 0;
  // A rectangle of that size centred on a point.
  static Rectangulo Centrado(Punto centro, double ancho, double alto);
  // The two share more than their edges.
  bool Cruza(const Rectangulo& otro) const;
  bool Contiene(const Rectangulo& otro) const;
};

struct Linea {
  Punto desde;
  Punto hasta;
};

// [0,360) for any finite angle.
double Normalizado(double grados);
// A difference of angles reduced to [-180, 180].
double Reducido(double diferencia);
// Unsigned angular distance, 0..180.
double Distancia(double a, double b);

// The turn that puts cusp 1 at 180 degrees (9 o'clock); none without a
// valid cusp 1.
std::optional<double> Rotacion(const chart::InfoCasas& cuspides);
// The screen angle of a longitude: counter-clockwise from 3 o'clock.
inline double AnguloPantalla(double rotacion, double longitud) { return Normalizado(rotacion + longitud); }
// The point at radius r and screen angle theta (y grows downwards).
Punto PuntoRueda(Punto centro, double r, double theta);

// The room between two circles round the centre.
struct Anillo {
  double interior = 0;
  double exterior = 0;
  double Ancho() const { return exterior - interior; }
  double Medio() const { return (interior + exterior) / 2; }
};

// The radii of one drawing, from the base radius B and the settings.
struct RadiosRueda {
  double casas = 0;         // house ring outer circle
  double centro = 0;        // circle of the vector chords
  double numeros = 0;       // outer circle of the house-number ring
  double textoNumeros = 0;  // house numbers
  double signos = 0;        // centre line of the sign band
  double banda = 0;         // half width of the sign band
  double borde1 = 0;
  double borde2 = 0;
  double textoGradoCuspide = 0;
  double textoMinutoCuspide = 0;
  // Stacks, in order glyph, degrees, minutes, seconds, sign glyph, "Rx".
  double pila[6] = {};
  double pilaExterna[6] = {};
  double cuspideExternaDesde = 0;
  double cuspideExternaHasta = 0;
  double numeroCuspideExterna = 0;
  // The ring each kind of label keeps within (wheel/anillos_rueda.h).
  Anillo anilloNumeros;          // house numbers
  Anillo anilloPila;             // inner glyph stacks
  Anillo anilloCuspides;         // the sign band: each cusp's sign and position
  Anillo anilloNumerosExternos;  // outer cusp numbers
  Anillo anilloPilaExterna;      // outer glyph stacks
};

// B: half of the smaller side for a double wheel; for a single wheel the
// outer border lands at 880 per mille of the half size.
double RadioBase(const TRuedaConfig& config, double mitad, bool doble);
// The settings' per-mille radii as they stand, whatever the size of the
// labels: the proportions the wheel's rings start from.
RadiosRueda CalcularRadios(const TRuedaConfig& config, double base);

// Degrees, minutes and seconds of a longitude within its sign; the label
// never leaves the sign (29 59 59 at most).
struct GradosSigno {
  int signo = 0;
  int grados = 0;
  int minutos = 0;
  int segundos = 0;
};
GradosSigno DmsEnSigno(double longitud);

}  // namespace caelumetra::wheel
