/*
 * Checks how the directions' latitude option is stored in the settings file: a missing file or a
 * missing key reads as "con latitud", and "sin latitud" is saved as 0 under
 * General/DireccionesPrimariasConLatitud. Writing it must leave the section's other keys and other
 * sections unchanged. The option's display texts are checked as well.
 */
#include "timing/opciones_direcciones.h"

#include <gtest/gtest.h>

#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::timing {
namespace {

TEST(OpcionesDirecciones, ConLatitudPorDefectoYClaveEnGeneral) {
  pruebas::CarpetaTemporal carpeta;
  // No settings file, or one without the key: "con latitud".
  EXPECT_EQ(OpcionesDirecciones::Leer(platform::ArchivoIni(carpeta / "no.ini")).Latitud,
            LatitudEnDirecciones::ConLatitud);
  // The General section holds other keys but not the directions key, and a second section is
  // present, so the read-back can show that nothing else was lost.
  const auto ruta = carpeta.Escribir("Caelumetra.ini", "[General]\nHoraFormato24=1\nOtraClave=x\n[Rueda]\nColor=255\n");
  platform::ArchivoIni ini(ruta);
  OpcionesDirecciones o = OpcionesDirecciones::Leer(ini);
  EXPECT_EQ(o.Latitud, LatitudEnDirecciones::ConLatitud);
  // "sin latitud" is written as 0 and read back; every other key stays.
  o.Latitud = LatitudEnDirecciones::SinLatitud;
  o.Escribir(ini);
  ASSERT_TRUE(ini.Guardar().ok);
  // A fresh object read from the same path after saving checks the file on disk, not the object
  // that was written to.
  const platform::ArchivoIni leido(ruta);
  EXPECT_EQ(OpcionesDirecciones::Leer(leido).Latitud, LatitudEnDirecciones::SinLatitud);
  EXPECT_EQ(leido.LeerTexto("General", "DireccionesPrimariasConLatitud", ""), "0");
  EXPECT_EQ(leido.LeerTexto("General", "OtraClave", ""), "x");
  EXPECT_EQ(leido.LeerTexto("General", "HoraFormato24", ""), "1");
  EXPECT_EQ(leido.LeerTexto("Rueda", "Color", ""), "255");
  EXPECT_EQ(TextoLatitudEnDirecciones(LatitudEnDirecciones::ConLatitud), "con latitud");
  EXPECT_EQ(TextoLatitudEnDirecciones(LatitudEnDirecciones::SinLatitud), "sin latitud");
}

}  // namespace
}  // namespace caelumetra::timing
