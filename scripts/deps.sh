#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing, benchmarking and
# running Caelumetra need. Idempotent: only missing packages are installed.
set -euo pipefail

paquetes=(
  # compiler tools
  build-essential cmake ninja-build ccache pkg-config git
  # Qt 6: Widgets, PrintSupport, Network, Test (qt6-base-dev), SVG,
  # WebEngineWidgets and WebChannel
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev
  libgl-dev fonts-dejavu-core
  # Liberation Sans Narrow, the metric match of the wheel's "Arial Narrow"
  # degree texts (fontconfig maps the name to it)
  fonts-liberation
  # JPEG pages of the PDF writer
  libjpeg62-turbo-dev
  # tests, benchmarks, JSON and command line
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
  # certificates of the download tests' local HTTPS server
  openssl
  # independent JPL-grade reference ephemeris (benchmarks, tests, generators)
  libswe-dev swe-standard-data
  # historic time-zone offsets from the system tz database (date/tz over
  # tzdata) and the map picker's Leaflet, served from the program
  libhowardhinnant-date-dev tzdata libjs-leaflet
  # the Pluto tables generator (tools/generar_pluton.py, run by hand); the
  # Linux/Windows comparison of make test-windows
  python3-numpy
  # make test-windows: the MinGW-w64 cross compiler with POSIX threads, the
  # Windows headers and libraries, and Wine (64-bit) to run the programs
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64
  # GoogleTest's sources, built for Windows by make test-windows
  googletest
  # looking at PDFs and windows in tests and by hand
  poppler-utils xvfb xauth
  # Qt's own Spanish texts for its stock buttons and dialogs
  qt6-translations-l10n
)

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done

if [ "${#faltan[@]}" -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
echo "Instalando: ${faltan[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
