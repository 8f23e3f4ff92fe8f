#include "app/cli/json_carta.h"

#include "base/angulos.h"
#include "base/instante_iso.h"
#include "chart/carta_de_instante.h"
#include "chart/nombres.h"

namespace caelumetra::cli {

namespace {

template <class Posicion>
Json JsonDePosicion(int indice, const Posicion& b) {
  Json j;
  j["indice"] = indice;
  j["nombre"] = chart::NombreCuerpo(indice);
  // The theories may hand over 360 plus a nutation; the contract is [0, 360).
  j["longitud"] = static_cast<double>(base::NormalizaGrados(b.Longitud));
  j["latitud"] = static_cast<double>(b.Latitud);
  j["distancia"] = static_cast<double>(b.Distancia);
  j["ascension_recta"] = static_cast<double>(b.AscensionRecta);
  j["declinacion"] = static_cast<double>(b.Declinacion);
  j["retrogrado"] = static_cast<int>(b.Retrogrado);
  return j;
}

}  // namespace

Json JsonPosicion(int indice, const engine::PosicionCuerpo& cuerpo) { return JsonDePosicion(indice, cuerpo); }

Json JsonPosicion(int indice, const chart::RecPlaneta& cuerpo) { return JsonDePosicion(indice, cuerpo); }

Json JsonCuerpoDeCarta(int indice, const chart::RecPlaneta& b) {
  Json j = JsonPosicion(indice, b);
  j["signo"] = static_cast<int>(b.Signo);
  j["cuadrante"] = static_cast<int>(b.Cuadrante);
  j["distancia_meridiana"] = static_cast<double>(b.DistanciaMeridiana);
  j["diferencia_ascensional"] = static_cast<double>(b.DiferenciaAscensional);
  j["proporcion_meridiana"] = static_cast<double>(b.ProporcionMeridiana);
  j["semiarco"] = static_cast<double>(b.Semiarco);
  j["polo"] = static_cast<double>(b.Polo);
  j["diferencia_ascensional_polo"] = static_cast<double>(b.DiferenciaAscensionalPolo);
  j["ascension_oblicua"] = static_cast<double>(b.AscensionOblicua);
  j["lado"] = b.LadoOblicuo;
  return j;
}

Json JsonCuspides(const chart::InfoCasas& cuspides) {
  Json a = Json::array();
  for (std::size_t i = 1; i < cuspides.size() && i <= 12; ++i) a.push_back(static_cast<double>(cuspides[i].Longitud));
  return a;
}

Json JsonVectores(const chart::TVectores& vectores) {
  Json a = Json::array();
  for (const chart::RecVector& v : vectores) {
    Json j;
    j["tipo1"] = v.Tipo1;
    j["indice1"] = v.Indice1;
    j["tipo2"] = v.Tipo2;
    j["indice2"] = v.Indice2;
    j["aspecto"] = v.Aspecto;
    j["desviacion"] = static_cast<double>(v.Desviacion);
    j["fuerza"] = static_cast<double>(v.Fuerza);
    j["marco"] = v.Marco;
    a.push_back(j);
  }
  return a;
}

Json JsonCarta(const chart::TCartaData& c) {
  Json r;
  r["ut"] = base::TextoIso(chart::InstanteUniversalDeCarta(c));
  r["delta_t"] = c.DeltaT;
  r["jd"] = c.DiaJulianoEfemerides;
  r["oblicuidad"] = c.Oblicuidad;
  r["tiempo_sideral"] = c.TiempoSideral;
  r["armc"] = c.ARMC;
  r["ascendente"] = c.Ascendente;
  r["medio_cielo"] = c.MedioCielo;
  r["zona"] = c.Zona;
  r["lmt"] = static_cast<int>(c.HoraMediaLocal);
  r["ecuacion_tiempo"] = c.EcuacionTiempo * 0.4;
  r["motor"] = c.Motor;
  r["archivo_efemerides"] = c.ArchivoEfemerides;
  Json cuerpos = Json::array();
  for (int i = 1; i <= chart::kNumPuntos; ++i) {
    Json cuerpo = JsonCuerpoDeCarta(i, c.Planetas[i]);
    // A body outside its tables (Pluto beyond 5400) has no place: its
    // numbers are 0 and must not be read as 0 Aries.
    cuerpo["con_posicion"] = chart::TienePosicion(c, i);
    cuerpos.push_back(cuerpo);
  }
  r["cuerpos"] = cuerpos;
  r["casas_eclipticas"] = JsonCuspides(c.CasasEclipticas);
  r["casas_ascensionales"] = JsonCuspides(c.CasasAscensionales);
  return r;
}

}  // namespace caelumetra::cli
