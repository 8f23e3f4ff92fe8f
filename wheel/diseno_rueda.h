#pragma once
// Everything a wheel shows, computed as shapes: rings, sign sectors, degree
// ticks, cusp lines and labels, house numbers, the bodies' glyph stacks with
// their connectors, the vector chords and the outer chart of a double wheel.
// The painter only draws these shapes, so the screen, the printer, the PDF
// and the exported images show the same wheel.

#include <optional>
#include <string>
#include <vector>

#include "chart/registros_carta.h"
#include "chart/vectores.h"
#include "wheel/anillos_rueda.h"
#include "wheel/espaciado_glifos.h"
#include "wheel/geometria_rueda.h"
#include "wheel/rueda_config.h"

namespace caelumetra::wheel {

// Glyph numbering shared with the glyph service: signs 0..11, bodies at
// body + 11, vector kinds at kind + 24.
inline constexpr int kGlifoPrimerCuerpo = 11;
inline constexpr int kGlifoPrimerVector = 24;

struct TextoRueda {
  std::string texto;  // UTF-8
  Rectangulo caja;    // centred on its place
  ColorBGR color = 0;
};

struct GlifoRueda {
  int indice = 0;
  Rectangulo caja;
  ColorBGR color = 0;
};

struct SectorSigno {
  int signo = 0;
  double desde = 0;  // screen angle where the sign starts; it spans 30 degrees
  ColorBGR color = 0;
};

struct MarcaGrado {
  Linea linea;
  int grado = 0;  // 0..359 of the zodiac
};

struct CuspideRueda {
  int numero = 0;
  double theta = 0;    // the cusp's screen angle
  double rotulo = 0;   // where its sign and position are centred: the cusp's angle unless
                       // crowded cusps pushed them apart
  Linea linea;
  GlifoRueda signo;
  TextoRueda grados, minutos, segundos;
};

struct PilaCuerpo {
  int cuerpo = 0;
  bool externa = false;
  double theta = 0;  // where the glyph is drawn
  GlifoRueda glifo;
  std::vector<TextoRueda> textos;  // degrees, minutes, seconds, and "Rx" when retrograde
  GlifoRueda signo;
  bool retrogrado = false;
  std::optional<Linea> conector;  // from the glyph to the true place on the ring
  std::optional<Punto> punto;     // the dot on the ring (inner wheel)
  // Every box the stack covers, for the collision checks.
  std::vector<Rectangulo> Cajas() const;
};

struct LineaVector {
  int aspecto = 0;
  Linea cuerda;
  Punto medio;
  ColorBGR color = 0;
};

struct CuspideExterna {
  Linea linea;
  TextoRueda numero;
};

// What to draw: the charts of the two wheel lists and the vector filter.
struct EntradaRueda {
  const chart::TCartaData* interna = nullptr;
  bool internaAscensional = false;
  const chart::TCartaData* externa = nullptr;
  bool externaAscensional = false;
  bool doble = false;
  chart::FiltroVector filtro{};
  chart::RecTolerancias tolerancias{};
};

// A label placed on the wheel and the ring it must stay within.
struct CajaEnAnillo {
  Rectangulo caja;
  Anillo anillo;
  std::string que;  // what it is, for messages
};

struct DisenoRueda {
  bool dibujable = false;  // a non-empty area
  bool cabe = false;       // every label has its room (DistribuirAnillos)
  Punto centro;
  double base = 0;         // the per-mille base radius B of the settings
  RadiosRueda radios;
  std::optional<double> rotacion;  // none: only the empty rings
  // Background discs and the sign band.
  std::vector<SectorSigno> sectores;
  double bandaInterior = 0;
  double bandaExterior = 0;
  std::vector<double> circulos;  // border 2, border 1, house ring, number ring, centre
  std::vector<Linea> limitesSigno;
  std::vector<MarcaGrado> marcas;
  std::vector<CuspideRueda> cuspides;
  std::vector<TextoRueda> numerosCasa;
  std::vector<LineaVector> vectores;
  double grosorCuerda = 1;
  std::vector<PilaCuerpo> pilas;  // inner bodies, then outer bodies
  std::vector<CuspideExterna> cuspidesExternas;
  double separacionInterna = 0;  // least angle between glyphs actually used
  double separacionExterna = 0;
  // Every glyph and text placed in a ring: cusp signs and positions, house
  // numbers, the stacks' glyphs and texts, the outer cusp numbers.
  std::vector<CajaEnAnillo> CajasColocadas() const;
};

inline constexpr std::size_t kMaxLineasVector = 400;

DisenoRueda DisenarRueda(const Rectangulo& area, const TRuedaConfig& config, const EntradaRueda& entrada,
                         const MedidasTexto& medidas);

// The colour of a vector kind's chord.
ColorBGR ColorVector(int aspecto);

}  // namespace caelumetra::wheel
