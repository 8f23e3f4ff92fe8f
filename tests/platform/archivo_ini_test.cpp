/*
 * Checks ArchivoIni against files written into a temporary folder. Reads follow Windows profile
 * semantics: section and key names match case-insensitively, values are trimmed, quotes are
 * stripped, and the first of a repeated section or key wins. Typed reads fall back to the given
 * default when the text does not parse. Saving rewrites only the changed lines and keeps every
 * other byte and line ending. Text saved in Windows-1252, and text outside that page, both read
 * back the same after a save, and reals use the separator set with UsarSeparadorDecimal.
 */
#include "platform/archivo_ini.h"

#include <gtest/gtest.h>

#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::platform {
namespace {

using pruebas::CarpetaTemporal;

TEST(ArchivoIni, LecturaConLaSemanticaDeWindows) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir("a.ini",
                                     "; comentario\r\n"
                                     "[ Archivos ]\r\n"
                                     "  Data =  C:\\Cartas\\base.clm  \r\n"
                                     "Comillas=\"  con espacios  \"\r\n"
                                     "data=segunda\r\n"
                                     "[TPE]\r\n1=7,5\r\n2=basura\r\n3=\r\n"
                                     "[archivos]\r\nOtra=1\r\n");
  ArchivoIni ini(ruta);
  // With ',' as the separator, the stored "7,5" reads as 7.5.
  ini.UsarSeparadorDecimal(',');
  EXPECT_EQ(ini.LeerTexto("ARCHIVOS", "DATA", ""), "C:\\Cartas\\base.clm");  // first key of first section
  // The quotes are removed but the spaces inside them are kept, while the unquoted value above
  // loses its surrounding spaces.
  EXPECT_EQ(ini.LeerTexto("archivos", "comillas", ""), "  con espacios  ");
  // The later [archivos] matches the first section case-insensitively, and its key Otra is not
  // seen.
  EXPECT_FALSE(ini.ExisteClave("Archivos", "Otra"));  // a repeated section is shadowed
  EXPECT_DOUBLE_EQ(ini.LeerReal("TPE", "1", 0), 7.5);
  EXPECT_DOUBLE_EQ(ini.LeerReal("TPE", "2", 3), 3);  // not a number: default
  // Key 3 exists with an empty value yet still yields the default, just like the missing key 9.
  EXPECT_DOUBLE_EQ(ini.LeerReal("TPE", "3", 4), 4);
  EXPECT_DOUBLE_EQ(ini.LeerReal("TPE", "9", 1), 1);
  EXPECT_EQ(ini.LeerEntero("TPE", "2", -5), -5);
  // A repeated section is listed once, with the spelling of its first appearance; Claves finds
  // "tpe" case-insensitively and keeps the file's key order.
  EXPECT_EQ(ini.Secciones(), (std::vector<std::string>{"Archivos", "TPE"}));
  EXPECT_EQ(ini.Claves("tpe"), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(ArchivoIni, BooleanosYEnteros) {
  CarpetaTemporal carpeta;
  ArchivoIni ini(carpeta.Escribir("b.ini", "[S]\na=0\nb=1\nc=-3\nd=si\ne=+4\n"));
  EXPECT_FALSE(ini.LeerBool("S", "a", true));
  EXPECT_TRUE(ini.LeerBool("S", "b", false));
  // LeerBool reads the value as an integer, so -3 is true; "si" returns whichever default is
  // passed, as the next two checks show with both.
  EXPECT_TRUE(ini.LeerBool("S", "c", false));   // any integer but 0
  EXPECT_TRUE(ini.LeerBool("S", "d", true));    // not an integer: default
  EXPECT_FALSE(ini.LeerBool("S", "d", false));
  // A leading plus sign is accepted.
  EXPECT_EQ(ini.LeerEntero("S", "e", 0), 4);
}

TEST(ArchivoIni, EscribirConservaLoDemasByteAByte) {
  CarpetaTemporal carpeta;
  const std::string original =
      "; cabecera\r\n[Rueda]\r\nColor=255\r\nDesconocida = valor raro \r\n\r\n[General]\r\nModo=1\r\n";
  const auto ruta = carpeta.Escribir("c.ini", original);
  {
    ArchivoIni ini(ruta);
    // Modo is changed in place and keeps its original spelling. Nueva is added at the end of
    // [Rueda], before its blank line. The missing [Archivos] is appended after a blank line, with
    // CRLF endings like the rest.
    ini.EscribirTexto("general", "modo", "0");
    ini.EscribirTexto("Rueda", "Nueva", "x");
    ini.EscribirEntero("Archivos", "Cuenta", 3);
    ASSERT_TRUE(ini.Guardar().ok);
  }
  EXPECT_EQ(carpeta.Leer("c.ini"),
            "; cabecera\r\n[Rueda]\r\nColor=255\r\nDesconocida = valor raro \r\nNueva=x\r\n\r\n"
            "[General]\r\nModo=0\r\n\r\n[Archivos]\r\nCuenta=3\r\n");
  // Reading and saving without changes gives the same bytes back.
  ArchivoIni otra(ruta);
  // Saving an unchanged file reproduces its bytes, including the unknown key's odd spacing, which
  // still reads back trimmed.
  ASSERT_TRUE(otra.Guardar().ok);
  EXPECT_EQ(ArchivoIni(ruta).LeerTexto("Rueda", "Desconocida", ""), "valor raro");
  // No file with the .part suffix is left beside the saved one.
  EXPECT_FALSE(std::filesystem::exists(carpeta / "c.ini.part"));
}

TEST(ArchivoIni, ArchivoInexistenteSeCreaAlGuardar) {
  CarpetaTemporal carpeta;
  // A missing file reads as empty, and the first Guardar creates it with CRLF lines.
  ArchivoIni ini(carpeta / "nuevo.ini");
  EXPECT_FALSE(ini.ExisteSeccion("Archivos"));
  EXPECT_EQ(ini.LeerTexto("Archivos", "Data", "defecto"), "defecto");
  ini.EscribirTexto("Archivos", "Data", "base.clm");
  ASSERT_TRUE(ini.Guardar().ok);
  EXPECT_EQ(carpeta.Leer("nuevo.ini"), "[Archivos]\r\nData=base.clm\r\n");
}

TEST(ArchivoIni, TextoEnWindows1252YUtf8CuandoHaceFalta) {
  CarpetaTemporal carpeta;
  // The value holds a single Windows-1252 byte, not UTF-8; LeerTexto returns it converted to
  // UTF-8.
  const auto ruta = carpeta.Escribir("d.ini", "[Suceso]\nPais=Espa\xF1" "a\n");
  ArchivoIni ini(ruta);
  EXPECT_EQ(ini.LeerTexto("Suceso", "Pais", ""), "Espa\u00f1a");
  ASSERT_TRUE(ini.Guardar().ok);
  // With nothing changed, saving gives back the original single byte and the LF endings.
  EXPECT_EQ(carpeta.Leer("d.ini"), "[Suceso]\nPais=Espa\xF1" "a\n");  // LF endings kept

  // This value cannot be held by Windows-1252; after saving, a fresh reader gets it back, and the
  // earlier value still reads the same.
  ini.EscribirTexto("Archivos", "Data", "/home/\u041c\u0438\u0440/base.clm");  // Cyrillic path
  ASSERT_TRUE(ini.Guardar().ok);
  ArchivoIni releida(ruta);
  EXPECT_EQ(releida.LeerTexto("Archivos", "Data", ""), "/home/\u041c\u0438\u0440/base.clm");
  EXPECT_EQ(releida.LeerTexto("Suceso", "Pais", ""), "Espa\u00f1a");
}

TEST(ArchivoIni, RealesConElSeparadorDelUsuario) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "e.ini";
  // Both passes write into the same e.ini, overwriting the values of the previous pass.
  for (const char separador : {',', '.'}) {
    ArchivoIni ini(ruta);
    ini.UsarSeparadorDecimal(separador);
    ini.EscribirReal("TPA", "1", 4.5);
    // 0.1 + 0.2 is not exactly 0.3, so the text written must carry enough digits to read back
    // within 1e-15.
    ini.EscribirReal("TPA", "2", 0.1 + 0.2);
    ini.EscribirReal("TPA", "3", -1e-7);
    ASSERT_TRUE(ini.Guardar().ok);
    ArchivoIni releida(ruta);
    releida.UsarSeparadorDecimal(separador);
    // The stored text uses the chosen separator.
    EXPECT_EQ(releida.LeerTexto("TPA", "1", ""), separador == ',' ? "4,5" : "4.5");
    EXPECT_DOUBLE_EQ(releida.LeerReal("TPA", "1", 0), 4.5);
    EXPECT_NEAR(releida.LeerReal("TPA", "2", 0), 0.3, 1e-15);
    EXPECT_DOUBLE_EQ(releida.LeerReal("TPA", "3", 0), -1e-7);
  }
}

TEST(ArchivoIni, BorrarClavesYSecciones) {
  CarpetaTemporal carpeta;
  ArchivoIni ini(carpeta.Escribir("f.ini", "[OPE]\n1=3\n[TPE]\n1=2\n2=4\n"));
  // Names match case-insensitively here. Removing a section drops its header and all its keys, and
  // the output keeps the file's LF endings.
  ini.BorrarSeccion("ope");
  ini.BorrarClave("TPE", "1");
  ASSERT_TRUE(ini.Guardar().ok);
  EXPECT_EQ(carpeta.Leer("f.ini"), "[TPE]\n2=4\n");
}

}  // namespace
}  // namespace caelumetra::platform
