#!/usr/bin/env bash
# Generates samples/BaseDatosCaelumetra.clm, the sample data file, through
# caelumetra-cli's own data-file operations, so that the file is valid by
# construction (Windows-1252 bytes, the program's line grammar).
#
#   tools/generar_muestra.sh [path/to/caelumetra-cli]
#
# Sources: coordinates of the places are those of the city centres (birth
# houses where the chart is tied to one); offsets are each place's standard
# time, east positive. Birth data are the widely published records, rated
# AA or A in the astrological literature (birth certificates, baptism
# records, family letters): see samples/README.md. Times kept in daylight
# saving time are entered converted to the place's standard time, since a
# place stores one offset.
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$raiz/build/app/cli/caelumetra-cli}"
destino="$raiz/samples/BaseDatosCaelumetra.clm"
temporal="$(mktemp -d)"
trap 'rm -rf "$temporal"' EXIT
archivo="$temporal/BaseDatosCaelumetra.clm"

id_de() { sed -n 's/^ *"id": \([0-9-]*\),\{0,1\}$/\1/p' | head -n 1; }

declare -A lugar
nuevo_lugar() {  # pais nombre lat lon(oeste +) zona
  lugar["$2"]=$("$cli" archivo crear-lugar "$archivo" --pais "$1" --nombre "$2" \
    --lat="$3" --lon="$4" --zona="$5" | id_de)
}

nueva_carta() {  # nombre apellidos lugar local modo sexo
  "$cli" archivo crear-carta "$archivo" --nombre "$1" --apellidos "$2" --lugar "${lugar[$3]}" \
    --local "$4" --modo "$5" --sexo "$6" | id_de
}

suceso() {  # carta texto local lugar
  "$cli" archivo crear-suceso "$archivo" --id "$1" --texto "$2" --local "$3" --lugar "${lugar[$4]}" >/dev/null
}

"$cli" archivo crear "$archivo" >/dev/null
for pais in "España" "Alemania" "Austria" "Reino Unido" "Estados Unidos" "Francia" "Italia" \
            "Argentina" "México" "Chequia" "Portugal" "Brasil"; do
  "$cli" archivo crear-pais "$archivo" --nombre "$pais" >/dev/null
done

nuevo_lugar "España" "Madrid" 40.4168 3.7038 1
nuevo_lugar "España" "Barcelona" 41.3874 -2.1686 1
nuevo_lugar "España" "Sevilla" 37.3891 5.9845 1
nuevo_lugar "España" "Málaga" 36.7213 4.4214 1
nuevo_lugar "España" "Valencia" 39.4699 0.3763 1
nuevo_lugar "España" "Figueres" 42.2654 -2.9581 1
nuevo_lugar "Alemania" "Berlín" 52.5200 -13.4050 1
nuevo_lugar "Alemania" "Ulm" 48.4011 -9.9876 1
nuevo_lugar "Alemania" "Fráncfort del Meno" 50.1109 -8.6821 1
nuevo_lugar "Alemania" "Weil der Stadt" 48.7508 -8.8706 1
nuevo_lugar "Alemania" "Weimar" 50.9795 -11.3235 1
nuevo_lugar "Alemania" "Múnich" 48.1351 -11.5820 1
nuevo_lugar "Austria" "Viena" 48.2082 -16.3738 1
nuevo_lugar "Austria" "Salzburgo" 47.8095 -13.0550 1
nuevo_lugar "Reino Unido" "Londres" 51.5074 0.1278 0
nuevo_lugar "Reino Unido" "Woodstock (Blenheim)" 51.8414 1.3611 0
nuevo_lugar "Reino Unido" "Edimburgo" 55.9533 3.1883 0
nuevo_lugar "Estados Unidos" "Nueva York" 40.7128 74.0060 -5
nuevo_lugar "Estados Unidos" "Washington" 38.9072 77.0369 -5
nuevo_lugar "Estados Unidos" "Brookline" 42.3318 71.1212 -5
nuevo_lugar "Estados Unidos" "Princeton" 40.3573 74.6672 -5
nuevo_lugar "Estados Unidos" "Tupelo" 34.2576 88.7034 -6
nuevo_lugar "Estados Unidos" "Dallas" 32.7767 96.7970 -6
nuevo_lugar "Estados Unidos" "Chicago" 41.8781 87.6298 -6
nuevo_lugar "Estados Unidos" "Los Ángeles" 34.0522 118.2437 -8
nuevo_lugar "Estados Unidos" "Honolulu" 21.3069 157.8583 -10
nuevo_lugar "Francia" "París" 48.8566 -2.3522 1
nuevo_lugar "Francia" "Marsella" 43.2965 -5.3698 1
nuevo_lugar "Italia" "Roma" 41.9028 -12.4964 1
nuevo_lugar "Italia" "Florencia" 43.7696 -11.2558 1
nuevo_lugar "Argentina" "Buenos Aires" -34.6037 58.3816 -3
nuevo_lugar "Argentina" "Córdoba" -31.4201 64.1888 -3
nuevo_lugar "México" "Ciudad de México" 19.4326 99.1332 -6
nuevo_lugar "México" "Guadalajara" 20.6597 103.3496 -6
nuevo_lugar "Chequia" "Praga" 50.0755 -14.4378 1
nuevo_lugar "Chequia" "Pribor" 49.6409 -18.1450 1
nuevo_lugar "Portugal" "Lisboa" 38.7223 9.1393 0
nuevo_lugar "Portugal" "Oporto" 41.1579 8.6291 0
nuevo_lugar "Brasil" "Río de Janeiro" -22.9068 43.1729 -3
nuevo_lugar "Brasil" "São Paulo" -23.5505 46.6333 -3

# Births before 1900 entered in local time (HL) use local mean time.
einstein=$(nueva_carta "Albert" "Einstein" "Ulm" 1879-03-14T11:30:00 HL 1)
suceso "$einstein" "Fallecimiento" 1955-04-18T00:15:00 "Princeton"   # 01:15 EDT
mozart=$(nueva_carta "Wolfgang Amadeus" "Mozart" "Salzburgo" 1756-01-27T20:00:00 HL 1)
suceso "$mozart" "Fallecimiento" 1791-12-05T00:55:00 "Viena"
goethe=$(nueva_carta "Johann Wolfgang" "von Goethe" "Fráncfort del Meno" 1749-08-28T12:00:00 HL 1)
suceso "$goethe" "Fallecimiento" 1832-03-22T11:30:00 "Weimar"
churchill=$(nueva_carta "Winston" "Churchill" "Woodstock (Blenheim)" 1874-11-30T01:30:00 HL 1)
suceso "$churchill" "Fallecimiento" 1965-01-24T08:00:00 "Londres"
nueva_carta "Pablo" "Ruiz Picasso" "Málaga" 1881-10-25T23:15:00 HL 1 >/dev/null
# Kepler's own record, a date of the Julian calendar.
nueva_carta "Johannes" "Kepler" "Weil der Stadt" 1571-12-27T14:30:00 HL 1 >/dev/null
nueva_carta "Sigmund" "Freud" "Pribor" 1856-05-06T18:30:00 HL 1 >/dev/null
kennedy=$(nueva_carta "John Fitzgerald" "Kennedy" "Brookline" 1917-05-29T15:00:00 HL 1)
suceso "$kennedy" "Toma de posesión" 1961-01-20T12:51:00 "Washington"
# An event kept with its point instead of a place of the file.
"$cli" archivo crear-suceso "$archivo" --id "$kennedy" --texto "Asesinato" --local 1963-11-22T12:30:00 \
  --lat=32.7788 --lon=96.8084 --zona=-6 --pais "Estados Unidos" --nombre-lugar "Dealey Plaza" >/dev/null
nueva_carta "Elvis Aaron" "Presley" "Tupelo" 1935-01-08T04:35:00 HL 1 >/dev/null
nueva_carta "Marilyn" "Monroe" "Los Ángeles" 1926-06-01T09:30:00 HL 0 >/dev/null
obama=$(nueva_carta "Barack Hussein" "Obama" "Honolulu" 1961-08-04T19:24:00 HL 1)
suceso "$obama" "Toma de posesión" 2009-01-20T12:05:00 "Washington"
# Entered in universal time: 21:14 GMT.
carlos=$(nueva_carta "Carlos III" "del Reino Unido" "Londres" 1948-11-14T21:14:00 TU 1)
suceso "$carlos" "Coronación" 2023-05-06T11:02:00 "Londres"   # 12:02 BST

mv "$archivo" "$destino"
echo "Escrito $destino"
