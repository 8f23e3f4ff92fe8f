#include "database/regla_tz_posix.h"

#include <cctype>

namespace caelumetra::database {

namespace {

constexpr std::int64_t kSegundosDia = 86400;

bool Bisiesto(std::int64_t anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

int DiasDelMes(std::int64_t anio, int mes) {
  static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes == 2 && Bisiesto(anio) ? 29 : kDias[mes - 1];
}

// Reads the text from the front as it goes; every reader fails without
// consuming what it could not use.
class Lector {
 public:
  explicit Lector(std::string_view t) : t_(t) {}
  bool Fin() const { return i_ >= t_.size(); }
  bool Toma(char c) {
    if (Fin() || t_[i_] != c) return false;
    ++i_;
    return true;
  }
  char Mira() const { return Fin() ? '\0' : t_[i_]; }

  // A zone name: three or more letters, or anything but '>' between '<' and '>'.
  std::optional<std::string> Nombre() {
    std::string n;
    if (Toma('<')) {
      while (!Fin() && t_[i_] != '>') n += t_[i_++];
      if (!Toma('>') || n.size() < 3) return std::nullopt;
      return n;
    }
    while (!Fin() && std::isalpha(static_cast<unsigned char>(t_[i_]))) n += t_[i_++];
    if (n.size() < 3) return std::nullopt;
    return n;
  }

  std::optional<int> Entero(int maximoDigitos) {
    int valor = 0;
    int digitos = 0;
    while (!Fin() && std::isdigit(static_cast<unsigned char>(t_[i_])) && digitos < maximoDigitos) {
      valor = valor * 10 + (t_[i_++] - '0');
      ++digitos;
    }
    if (digitos == 0) return std::nullopt;
    return valor;
  }

  // [+-]hh[:mm[:ss]], hours up to 167 (the tz extension for rule times).
  std::optional<std::int32_t> Hora() {
    int signo = 1;
    if (Toma('-')) {
      signo = -1;
    } else {
      Toma('+');
    }
    const auto horas = Entero(3);
    if (!horas || *horas > 167) return std::nullopt;
    std::int32_t s = *horas * 3600;
    if (Toma(':')) {
      const auto minutos = Entero(2);
      if (!minutos || *minutos > 59) return std::nullopt;
      s += *minutos * 60;
      if (Toma(':')) {
        const auto segundos = Entero(2);
        if (!segundos || *segundos > 59) return std::nullopt;
        s += *segundos;
      }
    }
    return signo * s;
  }

  std::optional<FechaReglaTz> Fecha() {
    FechaReglaTz f;
    if (Toma('M')) {
      const auto m = Entero(2);
      if (!m || *m < 1 || *m > 12 || !Toma('.')) return std::nullopt;
      const auto w = Entero(1);
      if (!w || *w < 1 || *w > 5 || !Toma('.')) return std::nullopt;
      const auto d = Entero(1);
      if (!d || *d > 6) return std::nullopt;
      f.forma = FechaReglaTz::Forma::MesSemanaDia;
      f.mes = *m;
      f.semana = *w;
      f.diaSemana = *d;
    } else if (Toma('J')) {
      const auto n = Entero(3);
      if (!n || *n < 1 || *n > 365) return std::nullopt;
      f.forma = FechaReglaTz::Forma::JulianaSinBisiesto;
      f.dia = *n;
    } else {
      const auto n = Entero(3);
      if (!n || *n > 365) return std::nullopt;
      f.forma = FechaReglaTz::Forma::DiaDelAnio;
      f.dia = *n;
    }
    if (Toma('/')) {
      const auto h = Hora();
      if (!h) return std::nullopt;
      f.segundos = *h;
    }
    return f;
  }

 private:
  std::string_view t_;
  std::size_t i_ = 0;
};

// Local midnight of the rule's day in `anio`, as days since 1970.
std::int64_t DiaDeFecha(const FechaReglaTz& f, std::int64_t anio) {
  switch (f.forma) {
    case FechaReglaTz::Forma::JulianaSinBisiesto: {
      // Day 60 is 1 March in every year: 29 February is skipped.
      const std::int64_t enero = DiasDesde1970(anio, 1, 1);
      return enero + f.dia - 1 + (Bisiesto(anio) && f.dia >= 60 ? 1 : 0);
    }
    case FechaReglaTz::Forma::DiaDelAnio:
      return DiasDesde1970(anio, 1, 1) + f.dia;
    case FechaReglaTz::Forma::MesSemanaDia:
      break;
  }
  const std::int64_t primero = DiasDesde1970(anio, f.mes, 1);
  // 1970-01-01 was a Thursday (4).
  const int diaSemanaPrimero = static_cast<int>(((primero % 7) + 7 + 4) % 7);
  int dia = 1 + (f.diaSemana - diaSemanaPrimero + 7) % 7 + 7 * (f.semana - 1);
  while (dia > DiasDelMes(anio, f.mes)) dia -= 7;
  return primero + dia - 1;
}

}  // namespace

std::int64_t DiasDesde1970(std::int64_t anio, int mes, int dia) {
  // Years counted from March, so that the leap day ends the year.
  const std::int64_t a = mes <= 2 ? anio - 1 : anio;
  const std::int64_t era = (a >= 0 ? a : a - 399) / 400;
  const std::int64_t anioDeEra = a - era * 400;
  const std::int64_t mesDesdeMarzo = mes > 2 ? mes - 3 : mes + 9;
  const std::int64_t diaDelAnio = (153 * mesDesdeMarzo + 2) / 5 + dia - 1;
  const std::int64_t diaDeEra = anioDeEra * 365 + anioDeEra / 4 - anioDeEra / 100 + diaDelAnio;
  return era * 146097 + diaDeEra - 719468;
}

std::int64_t AnioDeDiasDesde1970(std::int64_t dias) {
  const std::int64_t z = dias + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t diaDeEra = z - era * 146097;
  const std::int64_t anioDeEra = (diaDeEra - diaDeEra / 1460 + diaDeEra / 36524 - diaDeEra / 146096) / 365;
  const std::int64_t diaDelAnio = diaDeEra - (365 * anioDeEra + anioDeEra / 4 - anioDeEra / 100);
  const std::int64_t mesDesdeMarzo = (5 * diaDelAnio + 2) / 153;
  return anioDeEra + era * 400 + (mesDesdeMarzo >= 10 ? 1 : 0);
}

CambiosDelAnio CambiosDeRegla(const ReglaTzPosix& regla, std::int64_t anio) {
  CambiosDelAnio c;
  // Summer time starts at a standard-time wall clock and ends at a
  // summer-time one.
  c.inicioVerano = DiaDeFecha(regla.inicioVerano, anio) * kSegundosDia + regla.inicioVerano.segundos -
                   regla.offsetEstandar;
  c.finVerano = DiaDeFecha(regla.finVerano, anio) * kSegundosDia + regla.finVerano.segundos - regla.offsetVerano;
  return c;
}

std::optional<ReglaTzPosix> LeerReglaTzPosix(std::string_view texto) {
  Lector l(texto);
  ReglaTzPosix r;
  const auto estandar = l.Nombre();
  if (!estandar) return std::nullopt;
  r.nombreEstandar = *estandar;
  const auto offset = l.Hora();
  if (!offset) return std::nullopt;
  r.offsetEstandar = -*offset;
  if (l.Fin()) return r;

  const auto verano = l.Nombre();
  if (!verano) return std::nullopt;
  r.conVerano = true;
  r.nombreVerano = *verano;
  r.offsetVerano = r.offsetEstandar + 3600;
  if (l.Mira() != ',' && !l.Fin()) {
    const auto offsetVerano = l.Hora();
    if (!offsetVerano) return std::nullopt;
    r.offsetVerano = -*offsetVerano;
  }
  // Without dates POSIX leaves the days to the implementation; the zone
  // files always write them, so a rule without them is not one of theirs.
  if (!l.Toma(',')) return std::nullopt;
  const auto inicio = l.Fecha();
  if (!inicio || !l.Toma(',')) return std::nullopt;
  const auto fin = l.Fecha();
  if (!fin || !l.Fin()) return std::nullopt;
  r.inicioVerano = *inicio;
  r.finVerano = *fin;
  return r;
}

}  // namespace caelumetra::database
