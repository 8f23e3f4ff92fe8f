#include "app/sesion.h"

#include <system_error>

#include "app/archivo_inicial.h"
#include "chart/tipos_vector.h"
#include "chart/tolerancias.h"
#include "database/archivo_datos.h"
#include "database/lineas_ilegibles.h"
#include "database/lugares_recordados.h"
#include "database/nombre_carta.h"
#include "engine/efemerides_instaladas.h"
#include "platform/configuracion.h"
#include "timing/opciones_direcciones.h"
#include "platform/rutas.h"

namespace caelumetra::app {
namespace {

std::string NoSeAbre(const std::string& motivo) { return "No se pudo abrir el archivo de datos:\n" + motivo; }

bool Existe(const std::filesystem::path& ruta) {
  std::error_code ec;
  return std::filesystem::exists(ruta, ec);
}

}  // namespace

TSesion::TSesion(double momentoInicio) : activa_(momentoInicio), tolerancias_(chart::ToleranciasPorDefecto()) {}

ResultadoSesion TSesion::Iniciar(const std::filesystem::path& carpetaPrograma, const std::filesystem::path& argumento) {
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  archivoDatos_ = ElegirArchivoDatosInicial(ini, carpetaPrograma, argumento);
  ResultadoSesion r{true, {}};
  avisoDeLectura_.clear();
  if (const database::LecturaDatos lectura = database::LeerArchivoDatos(archivoDatos_); lectura.ok) {
    avisoDeLectura_ = database::TextoLineasIlegibles(database::LineasIlegibles(lectura));
  } else {
    platform::ConfiguracionArchivos::Escribir(ini, "");
    const std::filesystem::path porDefecto = ElegirArchivoDatosInicial(ini, carpetaPrograma);
    const bool primerInicio = archivoDatos_ == porDefecto && !Existe(porDefecto);
    if (!primerInicio) {
      r = {false, NoSeAbre(lectura.mensaje)};
      archivoDatos_ = porDefecto;
    }
  }
  ini.Guardar();  // a settings file that cannot be written is ignored
  return r;
}

void TSesion::LeerConfiguracion() {
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  preferencias_ = chart::PreferenciasHora::Leer(ini);
  lugarActual_ = database::LeerLugarActual(ini);
  // The directions' setting applies to every chart loaded from now on.
  activa_.FijarOpcionesDirecciones(timing::OpcionesDirecciones::Leer(ini));
  chart::CargarTolerancias(ini, tolerancias_);
  chart::GuardarTolerancias(ini, tolerancias_);
  ini.Guardar();
  CargarEfemerides();
  // Cast with the ephemeris just loaded.
  activa_.FijarLugarActual(lugarActual_);
}

ResultadoSesion TSesion::FijarLugarActual(const std::optional<database::TAgeLocation>& lugar) {
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  if (lugar) {
    database::GuardarLugarActual(ini, *lugar);
  } else {
    database::BorrarLugarActual(ini);
  }
  const platform::ResultadoEscritura escrito = ini.Guardar();
  if (!escrito.ok) return {false, "No se pudo guardar el lugar actual en el archivo de configuración: " + escrito.mensaje};
  lugarActual_ = lugar;
  return activa_.FijarLugarActual(lugar);
}

void TSesion::RecordarArchivo(const std::filesystem::path& archivo) {
  archivoDatos_ = archivo;
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  platform::ConfiguracionArchivos::Escribir(ini, platform::TextoRuta(archivo));
  ini.Guardar();
}

ResultadoSesion TSesion::AbrirArchivoDatos(const std::filesystem::path& archivo) {
  const database::LecturaDatos lectura = database::LeerArchivoDatos(archivo);
  if (!lectura.ok) return {false, NoSeAbre(lectura.mensaje)};
  avisoDeLectura_ = database::TextoLineasIlegibles(database::LineasIlegibles(lectura));
  RecordarArchivo(archivo);
  // B's id means another chart in another file.
  sinergia_.Terminar();
  return {true, {}};
}

database::DestinoArchivoNuevo TSesion::DestinoNuevo(const std::filesystem::path& destino) const {
  return database::ExaminarDestino(destino, archivoDatos_);
}

ResultadoSesion TSesion::CrearArchivoDatos(const std::filesystem::path& destino, bool reemplazar) {
  const database::ResultadoDatos r = database::CrearOReemplazarArchivoDatos(destino, archivoDatos_, reemplazar);
  if (!r.ok) return {false, r.mensaje};
  return AbrirArchivoDatos(destino);
}

ResultadoSesion TSesion::ListarCartas(std::string_view busqueda,
                                      std::vector<database::EntradaListaCartas>& cartas) const {
  if (!Existe(archivoDatos_)) {  // the default file before its first chart
    cartas.clear();
    return {true, {}};
  }
  const database::ResultadoDatos r = database::ListCharts(archivoDatos_, busqueda, cartas);
  return {r.ok, r.mensaje};
}

ResultadoSesion TSesion::EliminarCarta(std::int32_t id) {
  const database::ResultadoDatos r = database::DeleteChart(archivoDatos_, id);
  if (!r.ok) return {false, "No se pudo eliminar la carta del archivo."};
  if (activa_.Cargada() && activa_.Carta().Id == id) {
    activa_.Descartar();
    sinergia_.Terminar();
  }
  sinergia_.CartaEliminada(id);
  return {true, {}};
}

std::string TSesion::NombreActivo() const {
  return activa_.Cargada() ? database::NombreVisible(activa_.Carta()) : std::string();
}

ResultadoSesion TSesion::CargarCarta(std::int32_t id) {
  const database::LecturaDatos lectura = database::LeerArchivoDatos(archivoDatos_);
  if (!lectura.ok) return {false, lectura.mensaje};
  const ResultadoSesion r = activa_.Cargar(lectura.lineas, id);
  if (r.ok) sinergia_.CartaCargada(id);
  return r;
}

ResultadoSesion TSesion::CalcularCarta() { return activa_.Calcular(archivoDatos_); }

ResultadoSesion TSesion::FijarMomentoTransito(const MomentoTransito& momento) {
  return activa_.FijarMomentoTransito(momento);
}

ResultadoSesion TSesion::FijarCartaTransito(const MomentoTransito& momento, const chart::TCartaData& carta) {
  return activa_.FijarCartaTransito(momento, carta);
}

const chart::TCartaData* TSesion::CartaDeMarco(const timing::DatosMarcoRueda& marco) const {
  if (const auto comparada = sinergia_.CartaDeMarco(marco)) return *comparada;
  return timing::CartaDeMarco(activa_.Calculo(), marco, activa_.Calculada());
}

int TSesion::ContarVectores(const timing::DatosMarcoRueda& marco, const chart::MascaraAspectos& mascara,
                            const chart::FiltroVector& filtro) const {
  const chart::TCartaData* carta = CartaDeMarco(marco);
  return carta == nullptr ? 0 : chart::ContarVectoresVisibles(*carta, marco.ascensional, mascara, filtro, tolerancias_);
}

void TSesion::CargarEfemerides(std::string_view ajuste) { engine::CargarEfemerides(ajuste); }

void TSesion::LiberarEfemerides() { engine::VaciarEfemerides(); }

std::string TSesion::TextoEfemerides() const { return engine::EfemeridesInstaladas()->TextoRangoCorto(); }

}  // namespace caelumetra::app
