#include "database/respaldo.h"

#include <gtest/gtest.h>

#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::database {
namespace {

using caelumetra::pruebas::CarpetaTemporal;

const std::string kBytes("A\xE2" "1\xE2" "Caelumetra\xE2" "1.0\xE2\r\nP\xE2" "1\xE2X\xE2\n\x80\x81");

TEST(Respaldo, NombrePorDefecto) {
  EXPECT_EQ(BackupFileName("/datos/Clientes.clm", 5, 3, 2024), "Respaldo_05032024_Clientes.clm");
  EXPECT_EQ(BackupFileName("viejo.age", 5, 3, 2024), "Respaldo_05032024_viejo.age.clm");
  EXPECT_EQ(BackupFileName("C.CLM", 31, 12, 1999), "Respaldo_31121999_C.clm");
  const std::string hoy = BackupFileName("x.clm");
  EXPECT_EQ(hoy.size(), std::string("Respaldo_ddmmaaaa_x.clm").size());
}

TEST(Respaldo, CopiaByteAByteConExtensionClm) {
  CarpetaTemporal carpeta;
  const auto datos = carpeta.Escribir("datos.clm", kBytes);
  carpeta.Escribir("copia.clm", "viejo respaldo");
  auto r = HacerRespaldo(datos, carpeta / "copia.txt");  // the extension becomes .clm
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.archivo, carpeta / "copia.clm");
  EXPECT_EQ(carpeta.Leer("copia.clm"), kBytes);
  EXPECT_FALSE(std::filesystem::exists(carpeta / "copia.txt"));
  EXPECT_FALSE(HacerRespaldo(datos, datos).ok);
  const auto falta = HacerRespaldo(carpeta / "falta.clm", carpeta / "r.clm");
  EXPECT_EQ(falta.mensaje, "El archivo de datos no existe aun (sin datos guardados)");
}

TEST(ConvertToClm, CopiaSinReescribirYNuncaSobreUnClm) {
  CarpetaTemporal carpeta;
  const auto viejo = carpeta.Escribir("viejo.age", kBytes);
  const auto r = TConversorCLM::ConvertToClm(viejo);
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.archivo, carpeta / "viejo.clm");
  EXPECT_EQ(carpeta.Leer("viejo.clm"), kBytes);
  EXPECT_EQ(carpeta.Leer("viejo.age"), kBytes);
  // A second migration would replace the .clm file, which may have been edited since.
  carpeta.Escribir("viejo.clm", "editado");
  EXPECT_FALSE(TConversorCLM::ConvertToClm(viejo).ok);
  EXPECT_EQ(carpeta.Leer("viejo.clm"), "editado");
  EXPECT_FALSE(TConversorCLM::ConvertToClm(carpeta / "viejo.clm").ok);
  EXPECT_FALSE(TConversorCLM::ConvertToClm(carpeta / "falta.age").ok);
}

}  // namespace
}  // namespace caelumetra::database
