#include "chart/posicion_casas.h"

#include "base/angulos.h"
#include "chart/dignidades.h"

namespace caelumetra::chart {
namespace {

bool CuspidesCompletas(const InfoCasas& c) { return c.size() >= static_cast<std::size_t>(kTamanoArreglo); }

bool EnArco(Extended x, Extended inicio, Extended fin) {
  return fin < inicio ? (x >= inicio || x < fin) : (x >= inicio && x < fin);
}

}  // namespace

int CasaDePunto(const InfoCasas& cuspides, const RecTolerancias& t, bool ascensional, Extended longitud) {
  if (!CuspidesCompletas(cuspides) || !base::EsValorValido(longitud)) return 1;
  const Extended x = base::NormalizaGrados(longitud);
  const Extended orbeCuspide = ascensional ? t.TPA[0] : t.TCE[0];
  const Extended orbeAscendente = ascensional ? t.TPA[0] : t.TPE[0];
  int casa = 0;
  for (int i = 1; i <= 12 && casa == 0; ++i) {
    if (EnArco(x, cuspides[i].Longitud, cuspides[i % 12 + 1].Longitud)) casa = i;
  }
  if (casa == 0) return 1;
  if (base::NormalizaGrados(cuspides[casa % 12 + 1].Longitud - x) <= orbeCuspide) casa = casa % 12 + 1;
  if (casa == 12 && base::NormalizaGrados(cuspides[1].Longitud - x) <= orbeAscendente) return 1;
  return casa;
}

std::string CasasRegidas(int cuerpo, const InfoCasas& cuspides) {
  if (cuerpo < 1 || cuerpo > 12 || !CuspidesCompletas(cuspides)) return "---";
  std::string texto;
  for (int n = 1; n <= 12; ++n) {
    const Extended l = cuspides[n].Longitud;
    if (!base::EsValorValido(l)) continue;
    const int s = base::SignoDeLongitud(l);
    if (EsDomicilio(cuerpo, s) || (base::GradoEnSigno(l) >= 27 && EsDomicilio(cuerpo, (s + 1) % 12))) {
      texto += (texto.empty() ? "" : ", ") + std::to_string(n);
    }
  }
  return texto.empty() ? "---" : texto;
}

int SignoSiguienteDeCuspide(int cuspide, const InfoCasas& cuspides) {
  if (cuspide < 1 || cuspide > 12 || !CuspidesCompletas(cuspides) || !base::EsValorValido(cuspides[cuspide].Longitud)) {
    return -1;
  }
  const Extended l = cuspides[cuspide].Longitud;
  return base::GradoEnSigno(l) >= 27 ? (base::SignoDeLongitud(l) + 1) % 12 : -1;
}

int SignoDecanato(Extended longitud) {
  const int s = base::SignoDeLongitud(longitud);
  const double d = base::GradoEnSigno(longitud);
  if (d < 10) return -1;
  return d < 20 ? (s + 4) % 12 : (s + 8) % 12;
}

Vecinos VecinosDePunto(const InfoPlanetas& cuerpos, Extended longitud, int excluido) {
  const Extended x = base::NormalizaGrados(longitud);
  Vecinos v;
  Extended debajo = -1, encima = 361, mayor = -1, menor = 361;
  int masAlto = 0, masBajo = 0;
  for (int i = 1; i <= 12 && i < static_cast<int>(cuerpos.size()); ++i) {
    if (i == excluido || !base::EsValorValido(cuerpos[i].Longitud)) continue;
    const Extended l = base::NormalizaGrados(cuerpos[i].Longitud);
    if (l < x && l > debajo) {
      debajo = l;
      v.anterior = i;
    }
    if (l > x && l < encima) {
      encima = l;
      v.siguiente = i;
    }
    if (l > mayor) {
      mayor = l;
      masAlto = i;
    }
    if (l < menor) {
      menor = l;
      masBajo = i;
    }
  }
  if (v.anterior == 0) v.anterior = masAlto;
  if (v.siguiente == 0) v.siguiente = masBajo;
  v.encontrado = v.anterior >= 1 && v.siguiente >= 1;
  return v;
}

Vecinos VecinosDeCuerpo(const InfoPlanetas& cuerpos, int cuerpo) {
  if (cuerpo < 1 || cuerpo > 12 || cuerpos.size() < static_cast<std::size_t>(kTamanoArreglo) ||
      !base::EsValorValido(cuerpos[cuerpo].Longitud)) {
    return {};
  }
  return VecinosDePunto(cuerpos, cuerpos[cuerpo].Longitud, cuerpo);
}

}  // namespace caelumetra::chart
