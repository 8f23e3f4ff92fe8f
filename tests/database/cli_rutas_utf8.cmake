# caelumetra-cli with a data file in a folder named in Cyrillic and a
# backup named with accents: the paths of the command line are UTF-8 on
# every system (on Windows the program reads its UTF-16 command line), and
# an absolute path that starts with "/" is a path, not an option.
include(${CMAKE_CURRENT_LIST_DIR}/../comun/cli_prueba.cmake)

set(D "${CARPETA}/arch/Иван")
file(MAKE_DIRECTORY "${D}")
set(F "${D}/cartas de Иван.clm")

cli(r archivo crear "${F}")
if(NOT EXISTS "${F}")
  message(FATAL_ERROR "no se creó ${F}")
endif()
cli(r archivo crear-lugar "${F}" --pais "España" --nombre "Córdoba" --lat=37.8847 --lon=4.7792 --zona=1)
string(JSON lugar GET "${r}" id)
cli(r archivo crear-carta "${F}" --nombre "Ernesto" --apellidos "Sábato" --lugar ${lugar}
      --local 1950-06-24T04:15:00 --modo HL --sexo 1)
string(JSON id GET "${r}" id)

cli(r archivo cartas "${F}" --buscar "SÁBATO")
longitud("${r}" 1)
igual("${r}" "Sábato" 0 apellidos)
igual("${r}" "Córdoba" 0 nombre_lugar)
igual("${r}" "España" 0 pais)

# The chart subcommands read it as well.
cli(r carta --archivo "${F}" --id ${id})
longitud("${r}" 12 cuerpos)

set(R "${D}/respaldo ñandú.clm")
cli(r archivo respaldo "${F}" --destino "${R}")
if(NOT EXISTS "${R}")
  message(FATAL_ERROR "no se escribió el respaldo ${R}")
endif()
file(READ "${F}" original HEX)
file(READ "${R}" copia HEX)
if(NOT original STREQUAL copia)
  message(FATAL_ERROR "el respaldo no es igual al archivo")
endif()

# A file that is not there is named as given.
falla_con(1 "Иван" archivo cartas "${D}/no está.clm")
