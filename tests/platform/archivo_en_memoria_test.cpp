// A whole file's bytes in memory: the same bytes as on disk (mapped, or
// read when the file is empty), kept through a move, and nothing for a
// missing file or a folder.

#include "platform/archivo_en_memoria.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::platform {
namespace {

TEST(ArchivoEnMemoria, LosBytesDelArchivo) {
  pruebas::CarpetaTemporal carpeta;
  std::string bytes = "P\tAR\tArgentina\r\n";
  for (int i = 0; i < 5000; ++i) bytes += "linea " + std::to_string(i) + "\t\xC3\xB1\n";
  bytes += std::string(3, '\0');
  std::optional<ArchivoEnMemoria> a = ArchivoEnMemoria::Abrir(carpeta.Escribir("tabla.tsv", bytes));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Bytes(), bytes);

  ArchivoEnMemoria movido = std::move(*a);
  EXPECT_EQ(movido.Bytes(), bytes);
  EXPECT_TRUE(a->Bytes().empty());
  a = std::move(movido);
  EXPECT_EQ(a->Bytes(), bytes);

  const std::optional<ArchivoEnMemoria> vacio = ArchivoEnMemoria::Abrir(carpeta.Escribir("vacio.tsv", ""));
  ASSERT_TRUE(vacio);
  EXPECT_TRUE(vacio->Bytes().empty());

  EXPECT_FALSE(ArchivoEnMemoria::Abrir(carpeta / "no_existe.tsv"));
  EXPECT_FALSE(ArchivoEnMemoria::Abrir(carpeta.Ruta()));
}

}  // namespace
}  // namespace caelumetra::platform
