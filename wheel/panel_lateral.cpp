#include "wheel/panel_lateral.h"

#include <cmath>
#include <cstdio>

#include "base/angulos.h"
#include "chart/posicion_casas.h"

namespace caelumetra::wheel {
namespace {

constexpr long long kSegundosSigno = 30LL * 3600;
constexpr long long kSegundosCirculo = 360LL * 3600;

std::string Formato(const char* plantilla, auto... valores) {
  char texto[160];
  std::snprintf(texto, sizeof texto, plantilla, valores...);
  return texto;
}

// Whole seconds of arc of a longitude in [0, 360), rounded over the whole
// circle so that a carry moves into the next sign.
long long SegundosEnCirculo(Extended longitud) {
  const long long s = std::llround(static_cast<double>(base::NormalizaGrados(longitud)) * 3600.0);
  return s % kSegundosCirculo;
}

std::string GradosMinutosSegundos(const char* plantilla, long long segundos) {
  return Formato(plantilla, static_cast<int>(segundos / 3600), static_cast<int>(segundos / 60 % 60),
                 static_cast<int>(segundos % 60));
}

bool ConCuerpos(const ContextoPanelLateral& c) { return c.carta != nullptr && chart::CartaCalculada(*c.carta); }

}  // namespace

std::string TituloMarcoPanel(timing::MarcoRueda marco) {
  static constexpr std::array<const char*, timing::kNumMarcosRueda> kTitulos = {
      "Natal Ecliptica",          "Natal Ascensional",           "Transito Ecliptico",
      "Transito Ascensional",     "Direccion Primaria Directa",  "Direccion Primaria Conversa",
      "Dir. Secundaria",          "Arco Solar",                  "Radix Transcurrido"};
  const int i = static_cast<int>(marco);
  return i >= 0 && i < timing::kNumMarcosRueda ? kTitulos[i] : "Carta";
}

bool MarcoAscensional(timing::MarcoRueda marco) {
  return marco == timing::MarcoRueda::NatalAscensional || marco == timing::MarcoRueda::TransitoAscensional ||
         marco == timing::MarcoRueda::RadixTranscurrido;
}

ContextoPanelLateral ContextoDeMarco(const timing::TCalculoCarta& calculo, timing::MarcoRueda marco,
                                     const std::string& nombre, const std::string& lugar, const std::string& pais) {
  ContextoPanelLateral c;
  c.marco = marco;
  c.nombre = nombre;
  c.lugar = lugar;
  c.pais = pais;
  c.natal = &calculo.Natal;
  c.arcoTransposicion = calculo.ArcoRadixTranscurrido;
  c.carta = timing::CartaDeMarco(calculo, timing::MarcoDeIndice(static_cast<int>(marco)),
                                 chart::CartaCalculada(calculo.Natal));
  if (c.carta != nullptr) {
    c.fecha = c.carta->FechaCivil;
    c.hora = c.carta->HoraCivil;
    c.anioAstronomico = c.carta->AnioAstronomico;
    c.zona = c.carta->Zona;
    c.horaMediaLocal = HoraMediaLocalDeCarta(*c.carta);
    c.latitud = c.carta->Latitud;
    c.longitud = c.carta->Longitud;
  }
  return c;
}

EncabezadoPanel EncabezadoDe(const ContextoPanelLateral& c, bool columnaDerecha) {
  EncabezadoPanel e;
  const std::string titulo = TituloMarcoPanel(c.marco);
  e.titulo = columnaDerecha && !c.nombre.empty() ? c.nombre : titulo;
  e.nombre = "Nombre: " + (c.nombre.empty() ? std::string("(sin persona)") : c.nombre);
  e.fecha = TextoFecha(c.anioAstronomico, c.fecha);
  e.hora = TextoHora(c.horaMediaLocal, c.zona, c.hora);
  e.lugar = TextoLugar(c.lugar, c.lineaLugar, c.pais);
  // Every chart record keeps its longitude west positive.
  e.coordenadas = TextoCoordenadas(true, c.horaMediaLocal, c.latitud, c.longitud, c.zona);
  if (!c.fuenteZona.empty()) e.coordenadas += ", " + c.fuenteZona;
  e.tipoCarta = MarcoAscensional(c.marco) ? "Carta ascensional" : "Carta ecliptica";
  e.casas = "Casas: Topocentricas";
  return e;
}

PosicionEnSigno PosicionDeLongitud(Extended longitud) {
  const long long s = SegundosEnCirculo(longitud);
  return {static_cast<int>(s / kSegundosSigno),
          GradosMinutosSegundos("[%.2d° %.2d' %.2d\"]", s % kSegundosSigno)};
}

std::optional<LineasArmc> LineasArmcDe(const ContextoPanelLateral& c) {
  if (!ConCuerpos(c)) return std::nullopt;
  const chart::TCartaData& carta = *c.carta;
  const bool transpuesto = c.marco == timing::MarcoRueda::RadixTranscurrido;
  const bool conCuspides = carta.CasasAscensionales.size() > 10;
  const Extended valor = transpuesto || !conCuspides ? Extended(carta.ARMC) : carta.CasasAscensionales[10].Longitud;
  const long long s = SegundosEnCirculo(valor);
  LineasArmc l;
  l.armc = GradosMinutosSegundos("ARMC: %.2d° %.2d' %.2d\" ", s % kSegundosSigno);
  l.signo = static_cast<int>(s / kSegundosSigno);
  if (transpuesto) {
    l.arco = GradosMinutosSegundos("Arco de Transposición: %.3d° %.2d' %.2d\"", SegundosEnCirculo(c.arcoTransposicion));
  }
  return l;
}

std::optional<CuspidesExterior> CuspidesDe(const ContextoPanelLateral& c) {
  if (!ConCuerpos(c)) return std::nullopt;
  const chart::InfoCasas& casas = MarcoAscensional(c.marco) ? c.carta->CasasAscensionales : c.carta->CasasEclipticas;
  if (casas.size() < 13) return std::nullopt;
  CuspidesExterior e;
  e.titulo = "Cúspides de Casas";
  e.marco = TituloMarcoPanel(c.marco);
  for (int casa = 1; casa <= 12; ++casa) e.cuspides[casa - 1] = PosicionDeLongitud(casas[casa].Longitud);
  return e;
}

std::vector<FilaDispositores> Dispositores(const ContextoPanelLateral& c) {
  std::vector<FilaDispositores> filas;
  if (!ConCuerpos(c)) return filas;
  const chart::TCartaData& carta = *c.carta;
  const bool ascensionales = MarcoAscensional(c.marco) && carta.CasasAscensionales.size() >= 13;
  const chart::InfoCasas& cuspides = ascensionales ? carta.CasasAscensionales : carta.CasasEclipticas;
  for (int cuerpo = 1; cuerpo <= chart::kNumPuntos; ++cuerpo) {
    FilaDispositores f;
    f.cuerpo = cuerpo;
    if (chart::TienePosicion(carta, cuerpo)) {
      f.dispositores = chart::RegentesDeSigno(base::SignoDeLongitud(carta.Planetas[cuerpo].Longitud));
    }
    f.casasRegidas = chart::CasasRegidas(cuerpo, cuspides);
    filas.push_back(std::move(f));
  }
  return filas;
}

ContenidoPanelLateral ContenidoIzquierdo(const ContextoPanelLateral& c) {
  ContenidoPanelLateral p;
  p.encabezado = EncabezadoDe(c, false);
  p.conCuerpos = ConCuerpos(c);
  if (!p.conCuerpos) return p;
  p.armc = LineasArmcDe(c);
  p.dispositores = Dispositores(c);
  p.conMetodo = c.marco == timing::MarcoRueda::NatalEcliptica || c.marco == timing::MarcoRueda::NatalAscensional;
  if (p.conMetodo) {
    p.password = PasswordAstrologico(*c.carta);
    const chart::TCartaData& natal = c.natal != nullptr ? *c.natal : *c.carta;
    p.emociones = Emociones(natal);
    p.conteos = Conteos(natal, c.marco == timing::MarcoRueda::NatalAscensional);
  }
  return p;
}

ContenidoPanelExterior ContenidoDerecho(const ContextoPanelLateral& c) {
  ContenidoPanelExterior p;
  p.encabezado = EncabezadoDe(c, true);
  p.conCuerpos = ConCuerpos(c);
  p.armc = LineasArmcDe(c);
  p.cuspides = CuspidesDe(c);
  return p;
}

}  // namespace caelumetra::wheel
