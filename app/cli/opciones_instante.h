#pragma once
// The instant options shared by the subcommands: --ut ISO (universal time),
// --local ISO with --zona H (civil time, zone east positive), --jd-tt X.

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "base/extended.h"
#include "base/instante_iso.h"

namespace caelumetra::cli {

struct OpcionesInstante {
  std::string ut;
  std::string local;
  std::optional<double> zona;
  std::optional<double> jdTT;

  // Adds --ut; with `conLocal` also --local/--zona, with `conJdTT` --jd-tt.
  void Registrar(CLI::App& comando, bool conLocal, bool conJdTT);

  // The option was on the command line, even with an empty value.
  bool DioUT() const;
  bool DioLocal() const;

  // The universal-time instant given by --ut or by --local and --zona;
  // nullopt when neither was given. Throws EntradaRechazada for a bad text.
  std::optional<base::InstanteCivil> InstanteUniversal() const;

  // The Julian day in ephemeris time: --jd-tt itself, or the universal
  // instant plus Delta T. Throws EntradaRechazada for bad input.
  Extended DiaJulianoTT() const;

 private:
  const CLI::Option* opcionUT_ = nullptr;
  const CLI::Option* opcionLocal_ = nullptr;
};

// The ISO text as an instant of the allowed range (chart/rango_permitido.h),
// or EntradaRechazada with the reason.
base::InstanteCivil InstanteDesdeTexto(const std::string& texto);
// A zone offset of -14..14 hours, or EntradaRechazada.
double ZonaValida(std::optional<double> zona);

}  // namespace caelumetra::cli
