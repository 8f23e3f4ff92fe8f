#pragma once
// The working session of the program: the data file it works on, the
// active chart with its calculation set, the orbs and the time-entry
// preferences, and the ephemeris set's life. The main window, the tool
// windows and the reports read it and ask it to act; none of them keeps a
// copy of the data file's path or of the chart.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/carta_activa.h"
#include "app/sinergia.h"
#include "chart/preferencias_hora.h"
#include "chart/registros_carta.h"
#include "chart/vectores.h"
#include "database/cartas.h"
#include "database/creacion_archivo.h"
#include "timing/marcos_rueda.h"

namespace caelumetra::app {

using ResultadoSesion = ResultadoCartaActiva;

class TSesion {
 public:
  // The present moment at 0 latitude and 0 longitude is the transit moment
  // until another one is set.
  explicit TSesion(double momentoInicio);

  // Start-up: the data file chosen from the program folder, the settings
  // and the command line (ElegirArchivoDatosInicial) is read once. A file
  // that cannot be read is not kept, nor left in the settings for the next
  // start: the default file takes its place and the reason comes back. The
  // default file missing on a first start is no failure (it is the empty
  // data file the user is about to fill).
  ResultadoSesion Iniciar(const std::filesystem::path& carpetaPrograma, const std::filesystem::path& argumento = {});
  // Reads the time preferences, the present place and the orbs (writing
  // the orbs back), then loads the ephemeris set.
  void LeerConfiguracion();
  // The user's present place ("Lugar actual", section "Lugares"; nullopt
  // removes it): kept in the settings file, and the start moment's
  // transits move there.
  ResultadoSesion FijarLugarActual(const std::optional<database::TAgeLocation>& lugar);
  const std::optional<database::TAgeLocation>& LugarActual() const { return lugarActual_; }

  const std::filesystem::path& ArchivoDatos() const { return archivoDatos_; }
  // The lines of the data file opened last that could not be read
  // (TextoLineasIlegibles), "" when every line could; for the user.
  const std::string& AvisoDeLectura() const { return avisoDeLectura_; }
  // Opens another data file: it becomes the session's file and the one the
  // settings remember only when it can be read; otherwise the open file
  // stays and the reason comes back.
  ResultadoSesion AbrirArchivoDatos(const std::filesystem::path& archivo);
  // What making a new data file at `destino` would do (free name, replacing
  // another file, or the open data file).
  database::DestinoArchivoNuevo DestinoNuevo(const std::filesystem::path& destino) const;
  // Writes a data file with only its header at `destino` (an existing other
  // file only with `reemplazar`; never the open one) and opens it.
  ResultadoSesion CrearArchivoDatos(const std::filesystem::path& destino, bool reemplazar);
  // The charts of the data file whose display name holds the search text;
  // none while the file does not exist yet (the default file before its
  // first chart).
  ResultadoSesion ListarCartas(std::string_view busqueda, std::vector<database::EntradaListaCartas>& cartas) const;
  // Deletes chart `id` from the data file; the active chart stops being
  // active when it was that one.
  ResultadoSesion EliminarCarta(std::int32_t id);

  const CartaActiva& Activa() const { return activa_; }
  // The display name of the active chart ("" when none is loaded).
  std::string NombreActivo() const;
  // Makes chart `id` the active chart and computes it, reading the data
  // file once; a failure keeps the previous chart.
  ResultadoSesion CargarCarta(std::int32_t id);
  ResultadoSesion CalcularCarta();
  ResultadoSesion FijarMomentoTransito(const MomentoTransito& momento);
  // A return or lunation chart as the transit chart of its moment
  // (CartaActiva::FijarCartaTransito).
  ResultadoSesion FijarCartaTransito(const MomentoTransito& momento, const chart::TCartaData& carta);
  ResultadoSesion RecalcularTransito() { return activa_.RecalcularTransito(); }

  // The comparison of the active chart with a second natal chart. Its
  // charts are those of the wheel frames while it is on; it ends when
  // another data file is opened or when A leaves the data file.
  const ControladorSinergia& Sinergia() const { return sinergia_; }
  ResultadoSesion IniciarSinergia() { return sinergia_.Iniciar(activa_); }
  void TerminarSinergia() { sinergia_.Terminar(); }
  ResultadoSesion ElegirSinergiaB(std::int32_t id) { return sinergia_.ElegirB(archivoDatos_, id); }

  // The chart a wheel frame shows now (nullptr when none).
  const chart::TCartaData* CartaDeMarco(const timing::DatosMarcoRueda& marco) const;
  // The vectors of that frame the filter shows.
  int ContarVectores(const timing::DatosMarcoRueda& marco, const chart::MascaraAspectos& mascara,
                     const chart::FiltroVector& filtro) const;

  const chart::RecTolerancias& Tolerancias() const { return tolerancias_; }
  void FijarTolerancias(const chart::RecTolerancias& tolerancias) { tolerancias_ = tolerancias; }
  const chart::PreferenciasHora& Preferencias() const { return preferencias_; }

  // The ephemeris set: (re)loaded from the JPL folder with the given
  // setting, released when the program ends, and its short description.
  void CargarEfemerides(std::string_view ajuste = {});
  void LiberarEfemerides();
  std::string TextoEfemerides() const;

 private:
  void RecordarArchivo(const std::filesystem::path& archivo);

  std::filesystem::path archivoDatos_;
  std::string avisoDeLectura_;
  CartaActiva activa_;
  ControladorSinergia sinergia_;
  chart::RecTolerancias tolerancias_;
  chart::PreferenciasHora preferencias_;
  std::optional<database::TAgeLocation> lugarActual_;
};

}  // namespace caelumetra::app
