#include "engine/lector_jpl.h"

#include "platform/rutas.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/nutacion.h"
#include "engine/oblicuidad.h"
#include "engine/precesion.h"

namespace caelumetra::engine {
namespace {

// Speed of light in AU per day (IAU 2009 system: c = 299792.458 km/s,
// au = 149597870.7 km).
constexpr Extended kLuzUAPorDia = 173.1446326741L;

// The block's own first and last day are exact in a sound file; this slack
// only absorbs rounding of t.
constexpr Extended kHolguraBloque = 1e-9L;

// The largest Julian day a header may name: about 270000 years either side
// of J2000, far beyond any JPL file (DE441 spans -13200 to +17191) and well
// inside what the block arithmetic and the calendar conversions handle.
constexpr double kDiaJulianoExtremo = 1e8;

// Byte offsets in record 0.
constexpr std::size_t kPosInicio = 2652;
constexpr std::size_t kPosFin = 2660;
constexpr std::size_t kPosLongitudBloque = 2668;
constexpr std::size_t kPosNumeroConstantes = 2676;
constexpr std::size_t kPosUnidadAstronomica = 2680;
constexpr std::size_t kPosRazonTierraLuna = 2688;
constexpr std::size_t kPosItems = 2696;
constexpr std::size_t kPosNumeroDE = 2840;
constexpr std::size_t kPosLibraciones = 2844;

// The file is little-endian whatever the machine is: values are assembled
// byte by byte.
std::uint64_t Natural64(const unsigned char* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
double LeerDouble(const unsigned char* p) { return std::bit_cast<double>(Natural64(p)); }
std::int32_t LeerInt32(const unsigned char* p) {
  const std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                          (std::uint32_t(p[3]) << 24);
  return std::bit_cast<std::int32_t>(v);
}
UbicacionItemJPL LeerUbicacion(const unsigned char* p) { return {LeerInt32(p), LeerInt32(p + 4), LeerInt32(p + 8)}; }

// Two decimals with a point, whatever locale the process runs under.
std::string TextoDosDecimales(Extended x) {
  char texto[64];
  const auto r = std::to_chars(texto, texto + sizeof texto, static_cast<double>(x), std::chars_format::fixed, 2);
  return r.ec == std::errc{} ? std::string(texto, r.ptr) : std::string("?");
}


int Componentes(int item) { return item == kItemNutaciones ? 2 : 3; }

// An item with coefficients must keep them inside one record.
bool UbicacionValida(const UbicacionItemJPL& u, int componentes) {
  if (u.coeficientes == 0) return true;
  if (u.coeficientes < 0 || u.coeficientes > TDE431Reader::kMaximoCoeficientes) return false;
  if (u.subintervalos < 1 || u.primerCoeficiente < 1) return false;
  const std::int64_t ultimo = std::int64_t(u.primerCoeficiente) - 1 +
                              std::int64_t(u.coeficientes) * componentes * std::int64_t(u.subintervalos);
  return ultimo <= TDE431Reader::kValoresPorRegistro;
}

Extended Modulo(const base::Vector3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
base::Vector3 Resta(const base::Vector3& a, const base::Vector3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

}  // namespace

TDE431Reader::TDE431Reader(const std::filesystem::path& archivo) : ruta_(archivo) {
  std::error_code error;
  tamano_ = std::filesystem::file_size(archivo, error);
  if (!error) archivo_.open(archivo, std::ios::binary);
  if (error || !archivo_) throw std::runtime_error("DE431: no se pudo abrir " + platform::TextoRuta(archivo));

  std::vector<unsigned char> registros(2 * kBytesPorRegistro);
  if (!archivo_.read(reinterpret_cast<char*>(registros.data()), static_cast<std::streamsize>(registros.size()))) {
    throw std::runtime_error("DE431: no se pudo leer la cabecera de " + platform::TextoRuta(archivo));
  }
  const unsigned char* r0 = registros.data();
  cabecera_.inicio = LeerDouble(r0 + kPosInicio);
  cabecera_.fin = LeerDouble(r0 + kPosFin);
  cabecera_.longitudBloque = LeerDouble(r0 + kPosLongitudBloque);
  cabecera_.numeroConstantes = LeerInt32(r0 + kPosNumeroConstantes);
  cabecera_.unidadAstronomica = LeerDouble(r0 + kPosUnidadAstronomica);
  cabecera_.razonTierraLuna = LeerDouble(r0 + kPosRazonTierraLuna);
  for (int i = 0; i < 12; ++i) cabecera_.items[i] = LeerUbicacion(r0 + kPosItems + 12 * i);
  cabecera_.numeroDE = LeerInt32(r0 + kPosNumeroDE);
  cabecera_.items[kItemLibraciones] = LeerUbicacion(r0 + kPosLibraciones);

  const int constantes = std::clamp(cabecera_.numeroConstantes, 0, kValoresPorRegistro);
  constantes_.resize(constantes);
  for (int i = 0; i < constantes; ++i) constantes_[i] = LeerDouble(registros.data() + kBytesPorRegistro + 8 * i);

  // A sound file spans a whole number of blocks; the tolerance keeps a span
  // rounded in its last bit from announcing one block more.
  const Extended cociente = (Extended(cabecera_.fin) - cabecera_.inicio) / cabecera_.longitudBloque;
  if (cociente > 1) bloquesAnunciados_ = static_cast<std::int64_t>(std::min(std::ceil(cociente - 1e-6L), 1e15L));
}

bool TDE431Reader::CabeceraCoherente() const {
  const CabeceraJPL& c = cabecera_;
  if (c.numeroConstantes < 1 || c.numeroConstantes > kValoresPorRegistro) return false;
  if (!std::isfinite(c.inicio) || !std::isfinite(c.fin) || !std::isfinite(c.longitudBloque)) return false;
  if (!(c.longitudBloque > 0) || !(c.fin > c.inicio)) return false;
  if (!(std::fabs(c.inicio) <= kDiaJulianoExtremo && std::fabs(c.fin) <= kDiaJulianoExtremo)) return false;
  // Kilometres per AU and the mass ratio divide every body vector.
  if (!(c.unidadAstronomica > 0) || !std::isfinite(c.unidadAstronomica)) return false;
  if (!(c.razonTierraLuna > 0) || !std::isfinite(c.razonTierraLuna)) return false;
  for (int item = 0; item < kItemsEvaluables; ++item) {
    if (!UbicacionValida(c.items[item], Componentes(item))) return false;
  }
  return tamano_ / kBytesPorRegistro >= static_cast<std::uintmax_t>(2 + bloquesAnunciados_);
}

void TDE431Reader::LeerBloque(std::int64_t bloque) {
  unsigned char bytes[kBytesPorRegistro];
  bloqueEnMemoria_ = -1;
  archivo_.clear();
  archivo_.seekg(static_cast<std::streamoff>((bloque + 2) * kBytesPorRegistro));
  if (!archivo_ || !archivo_.read(reinterpret_cast<char*>(bytes), kBytesPorRegistro)) {
    archivo_.clear();
    throw std::runtime_error("DE431: no se pudo leer el bloque " + std::to_string(bloque) + " de " +
                             platform::TextoRuta(ruta_));
  }
  for (int i = 0; i < kValoresPorRegistro; ++i) {
    bloque_[i] = LeerDouble(bytes + 8 * i);
    if (!std::isfinite(bloque_[i])) {
      throw std::runtime_error("DE431: el bloque " + std::to_string(bloque) + " de " + platform::TextoRuta(ruta_) +
                               " tiene valores que no son números (archivo dañado)");
    }
  }
  bloqueEnMemoria_ = bloque;
}

std::int64_t TDE431Reader::BloqueDe(Extended jd) const {
  const CabeceraJPL& c = cabecera_;
  // At the file's end the division lands one past the last block: that
  // instant is the last block's t = 1.
  Extended n = std::floor((jd - c.inicio) / c.longitudBloque);
  if (!(n >= 0)) n = 0;
  return std::min(static_cast<std::int64_t>(std::min<Extended>(n, 1e15L)), bloquesAnunciados_ - 1);
}

bool TDE431Reader::IntervaloLegible(Extended desde, Extended hasta) {
  const CabeceraJPL& c = cabecera_;
  if (!(desde >= c.inicio && hasta <= c.fin && desde <= hasta)) return false;
  const std::int64_t primero = BloqueDe(desde);
  const std::int64_t ultimo = BloqueDe(hasta);
  if (primero >= legiblesDesde_ && ultimo <= legiblesHasta_) return true;
  try {
    for (std::int64_t b = primero; b <= ultimo; ++b) LeerBloque(b);
  } catch (const std::runtime_error&) {
    return false;
  }
  legiblesDesde_ = primero;
  legiblesHasta_ = ultimo;
  return true;
}

base::Vector3 TDE431Reader::EvaluarItem(int item, Extended jd) {
  if (item < 0 || item >= kItemsEvaluables) throw std::out_of_range("DE431: item " + std::to_string(item));
  const CabeceraJPL& c = cabecera_;
  if (!(jd >= c.inicio && jd <= c.fin)) {
    throw std::runtime_error("DE431: JD " + TextoDosDecimales(jd) + " fuera del rango cubierto [" +
                             TextoDosDecimales(c.inicio) + ", " + TextoDosDecimales(c.fin) + "]");
  }
  const UbicacionItemJPL& u = c.items[item];
  const int componentes = Componentes(item);
  if (u.coeficientes == 0) return {0, 0, 0};
  if (u.coeficientes > kMaximoCoeficientes) {
    throw std::runtime_error("DE431: NC=" + std::to_string(u.coeficientes) + " demasiado grande");
  }
  if (!UbicacionValida(u, componentes)) {
    throw std::runtime_error("DE431: los coeficientes del item " + std::to_string(item) + " salen del registro");
  }

  const std::int64_t bloque = BloqueDe(jd);
  if (bloque != bloqueEnMemoria_) LeerBloque(bloque);

  const Extended b0 = bloque_[0], b1 = bloque_[1];
  Extended t = (jd - b0) / (b1 - b0);
  if (!(b1 > b0) || !(t >= -kHolguraBloque && t <= 1 + kHolguraBloque)) {
    throw std::runtime_error("DE431: el bloque " + std::to_string(bloque) + " de " + platform::TextoRuta(ruta_) +
                             " no cubre JD " + TextoDosDecimales(jd));
  }
  t = std::clamp<Extended>(t, 0, 1);

  const int s = u.subintervalos;
  const int k = std::clamp(static_cast<int>(s * t), 0, s - 1);
  const Extended x = 2 * (s * t - k) - 1;
  const int nc = u.coeficientes;
  std::array<Extended, kMaximoCoeficientes> cheb;
  cheb[0] = 1;
  if (nc > 1) cheb[1] = x;
  for (int j = 2; j < nc; ++j) cheb[j] = 2 * x * cheb[j - 1] - cheb[j - 2];

  const int base = u.primerCoeficiente - 1 + nc * componentes * k;
  base::Vector3 r{0, 0, 0};
  for (int comp = 0; comp < componentes; ++comp) {
    const double* coef = bloque_.data() + base + comp * nc;
    Extended suma = 0;
    for (int j = nc - 1; j >= 0; --j) suma += coef[j] * cheb[j];
    r[comp] = suma;
  }
  if (item != kItemNutaciones) {
    for (auto& v : r) v /= c.unidadAstronomica;
  }
  return r;
}

base::Vector3 TDE431Reader::PosicionTierra(Extended jd) {
  const base::Vector3 baricentro = EvaluarItem(kItemBaricentroTierraLuna, jd);
  const base::Vector3 luna = EvaluarItem(kItemLunaGeocentrica, jd);
  const Extended f = 1 / (1 + Extended(cabecera_.razonTierraLuna));
  return {baricentro[0] - luna[0] * f, baricentro[1] - luna[1] * f, baricentro[2] - luna[2] * f};
}

base::Vector3 TDE431Reader::PosicionBaricentrica(int cuerpo, Extended jd) {
  // Chart order minus one -> item; the Moon is Earth + its geocentric vector.
  static constexpr int kItemDeCuerpo[10] = {kItemSolJPL, -1,           kItemMercurio, kItemVenus,  kItemMarte,
                                            kItemJupiter, kItemSaturno, kItemUrano,    kItemNeptuno, kItemPluton};
  if (cuerpo < 0 || cuerpo > 9) throw std::out_of_range("DE431: cuerpo " + std::to_string(cuerpo));
  if (cuerpo == 1) {
    const base::Vector3 tierra = PosicionTierra(jd);
    const base::Vector3 luna = EvaluarItem(kItemLunaGeocentrica, jd);
    return {tierra[0] + luna[0], tierra[1] + luna[1], tierra[2] + luna[2]};
  }
  return EvaluarItem(kItemDeCuerpo[cuerpo], jd);
}

PosicionEclipticaJPL TDE431Reader::PosicionAparente(int cuerpo, Extended jd) {
  base::Vector3 v;
  if (cuerpo == 1) {
    // The Moon too is seen where it was 1.3 s ago (0.7" of its motion). Its
    // vector is geocentric: the Earth's own orbital motion over that time
    // belongs to the annual aberration, which the Moon does not take.
    v = EvaluarItem(kItemLunaGeocentrica, jd);
    for (int i = 0; i < 2; ++i) v = EvaluarItem(kItemLunaGeocentrica, jd - Modulo(v) / kLuzUAPorDia);
  } else {
    const base::Vector3 tierra = PosicionTierra(jd);
    v = Resta(PosicionBaricentrica(cuerpo, jd), tierra);
    for (int i = 0; i < 3; ++i) {
      const Extended tiempoLuz = Modulo(v) / kLuzUAPorDia;
      v = Resta(PosicionBaricentrica(cuerpo, jd - tiempoLuz), tierra);
    }
  }
  const base::Vector3 e = base::Aplicar(MatrizEclipticaDeFecha(jd), v);
  PosicionEclipticaJPL p;
  p.longitud = std::atan2(e[1], e[0]) * kRadianesAGrados;
  if (p.longitud < 0) p.longitud += 360;
  p.distancia = Modulo(e);
  p.latitud = p.distancia == 0 ? 0 : std::asin(e[2] / p.distancia) * kRadianesAGrados;
  return p;
}

OrientacionJPL TDE431Reader::Orientacion(Extended jd) {
  OrientacionJPL o;
  if (!TieneNutaciones()) {
    // The analytical set, the one the obliquity of the chart then comes
    // from: positions and obliquity must share one equator.
    const Nutacion n = NutacionSimple(jd);
    o.nutacionLongitud = n.longitud;
    o.nutacionOblicuidad = n.oblicuidad;
    o.oblicuidadMedia = OblicuidadMedia(jd);
    o.oblicuidadVerdadera = o.oblicuidadMedia + o.nutacionOblicuidad;
    return o;
  }
  const base::Vector3 nutacion = EvaluarItem(kItemNutaciones, jd);
  o.nutacionLongitud = nutacion[0] * kRadianesAGrados;
  o.nutacionOblicuidad = nutacion[1] * kRadianesAGrados;
  o.oblicuidadMedia = OblicuidadMediaRigurosa(jd);
  o.oblicuidadVerdadera = o.oblicuidadMedia + o.nutacionOblicuidad;
  return o;
}

Extended TDE431Reader::OblicuidadJPL(Extended jd) { return Orientacion(jd).oblicuidadVerdadera; }

Extended TDE431Reader::NutacionJPL(Extended jd) { return Orientacion(jd).nutacionLongitud; }

const base::Matriz3& TDE431Reader::MatrizEclipticaDeFecha(Extended jd) {
  if (hayMatriz_ && jd == jdMatriz_) return matriz_;
  const OrientacionJPL o = Orientacion(jd);
  // Precession to the mean equator of date, nutation to the true equator,
  // then about the equinox by the true obliquity onto the ecliptic.
  matriz_ = base::Producto(base::Producto(base::RotacionX(o.oblicuidadVerdadera * kGradosARadianes),
                              MatrizNutacion(o.oblicuidadVerdadera, o.oblicuidadMedia, o.nutacionLongitud)),
                     MatrizPrecesion(jd));
  jdMatriz_ = jd;
  hayMatriz_ = true;
  return matriz_;
}

}  // namespace caelumetra::engine
